import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// A 300 × 50 button with a white symbol and headline text on the accent colour.
AbstractButton {
    id: root

    property string symbol
    property color tint: Style.accent

    implicitWidth: 300
    implicitHeight: 50
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: Device.usesGlass ? height / 2 : 13
        color: root.tint
        opacity: root.pressed ? 0.8 : 1
    }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 5
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol
                size: 22
                color: Style.onTint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: Style.onTint
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
        }
    }
}
