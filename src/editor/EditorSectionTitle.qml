import QtQuick
import Lumora.Common

// A section title of the editor's form ("Background", "Foreground", "Symbol").
Text {
    color: Style.textColor
    font.pixelSize: Style.title
    font.bold: true
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
}
