import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// One button along the bottom of an alert.
AbstractButton {
    id: root

    property bool destructive: false
    property bool bold: false

    implicitHeight: 44
    Layout.fillWidth: true
    focusPolicy: Qt.NoFocus

    contentItem: Text {
        text: root.text
        color: root.destructive ? Style.destructive : Style.accent
        font.pixelSize: 17
        font.weight: root.bold ? Font.DemiBold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: root.pressed ? Style.alertPressed : "transparent"
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Style.separator
        }
    }
}
