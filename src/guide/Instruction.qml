import QtQuick
import QtQuick.Layouts
import Lumora.Common

// One step of the install guide: a coloured symbol beside a text.
RowLayout {
    id: root

    required property string text
    required property string imageName
    required property color imageColor

    spacing: Style.spacing

    // The symbol in the title font, at most 30 points wide, with the default margin.
    Item {
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: 30 + 2 * Style.margin
        implicitHeight: Style.title + 2 * Style.margin
        SymbolImage {
            objectName: "instructionSymbol"
            anchors.centerIn: parent
            name: root.imageName
            size: Math.min(Style.title, 30)
            color: root.imageColor
        }
    }
    Text {
        objectName: "instructionText"
        Layout.fillWidth: true
        Layout.rightMargin: 10
        Layout.alignment: Qt.AlignVCenter
        text: root.text
        wrapMode: Text.Wrap
        font.pixelSize: Style.body
        font.weight: Font.Medium
        color: Style.textColor
    }
}
