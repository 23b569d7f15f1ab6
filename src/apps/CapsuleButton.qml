import QtQuick
import QtQuick.Controls
import Lumora.Common

// The main action of an app screen: white headline text on a 300-point capsule in the
// tint; a disabled one is the same text on grey at 70% opacity and does nothing.
AbstractButton {
    id: root

    property color tint: Style.accent

    implicitWidth: 300
    implicitHeight: 50
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: height / 2
        color: root.enabled ? root.tint : Style.gray
        opacity: root.enabled ? (root.pressed ? 0.8 : 1) : 0.7
        border.width: Device.usesGlass ? 1 : 0
        border.color: Style.glassRim
    }
    contentItem: Text {
        text: root.text
        color: Style.onTint
        font.pixelSize: 17
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
