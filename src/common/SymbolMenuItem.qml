import QtQuick
import Lumora.Common
import QtQuick.Controls

// A menu entry: a check mark when chosen, the text, and a symbol at the trailing edge.
MenuItem {
    id: root
    property string symbol
    property bool chosen: false

    implicitHeight: 44
    leftPadding: 12
    rightPadding: 16
    opacity: root.enabled ? 1.0 : 0.4
    contentItem: Item {
        implicitWidth: 220
        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            text: root.chosen ? "✓" : ""
            color: Style.label
            font.pixelSize: Style.body
            font.weight: Font.DemiBold
        }
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: Style.label
            font.pixelSize: Style.body
        }
        SymbolImage {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            color: Style.label
        }
    }
    background: Rectangle {
        color: root.highlighted ? Style.separator : "transparent"
        radius: 8
    }
}
