import QtQuick
import QtQuick.Controls
import Lumora.Common

// The large centred field that names a theme or an app. A name is drawn on one line of a
// card or a row: the lists keep no more than this, and a paste or a composition that
// brings controls or line breaks is refused (keys give none).
TextField {
    id: root

    maximumLength: JsonLists.maxNameLength
    validator: RegularExpressionValidator { regularExpression: /[^\x00-\x1f\x7f-\x9f\x{2028}\x{2029}]*/ }
    font.pixelSize: Style.title
    font.bold: true
    color: Style.textColor
    placeholderTextColor: Style.placeholder
    selectionColor: Style.accent
    selectedTextColor: Style.onTint
    horizontalAlignment: TextInput.AlignHCenter
    background: null
    Accessible.name: root.placeholderText
}
