import QtQuick
import QtQuick.Controls
import Lumora.Common

// A full-width button in one colour: its symbol and semibold text on a rounded
// rectangle of the same colour at 30% ("Import Custom Image", the remove buttons).
AbstractButton {
    id: root
    Accessible.name: text

    property color tint: Style.accent
    property string symbol

    implicitHeight: 55
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: 12
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.pressed ? 0.45 : 0.3)
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 6
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol
                size: 18
                color: root.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: root.tint
                font.pixelSize: Style.headline
                font.weight: Font.DemiBold
            }
        }
    }
}
