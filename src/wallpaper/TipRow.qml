import QtQuick
import QtQuick.Layouts
import Lumora.Common

// One tip of the introduction: an accent symbol in a 22-point column, then the text.
RowLayout {
    id: root

    required property string icon
    required property string text

    spacing: 15
    Layout.leftMargin: 30
    Layout.rightMargin: 30
    Layout.fillWidth: true

    SymbolImage {
        Layout.preferredWidth: 22
        Layout.preferredHeight: 22
        Layout.alignment: Qt.AlignVCenter
        name: root.icon
        size: 22
        color: Style.accent
    }
    Text {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        text: root.text
        wrapMode: Text.Wrap
        font.pixelSize: Style.body
        color: Style.label
    }
}
