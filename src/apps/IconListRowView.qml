import QtQuick
import QtQuick.Layouts
import Lumora.Common

// One titled row of the library.
ColumnLayout {
    id: root

    required property var iconArray
    required property string rowTitle
    required property IconSelection selection

    spacing: 8

    Text {
        text: root.rowTitle
        color: Style.textColor
        font.pixelSize: Style.title
        font.bold: true
        leftPadding: 15
        Layout.fillWidth: true
    }
    IconGrid {
        icons: root.iconArray
        selection: root.selection
        Layout.fillWidth: true
        Layout.bottomMargin: 16
    }
}
