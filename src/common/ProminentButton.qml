import QtQuick
import Lumora.Common
import QtQuick.Controls

// The platform's prominent button: from system version 26 a tinted glass capsule,
// before it the bordered prominent style (a filled rounded rectangle in the tint).
// A clear tint leaves only the label's own drawing.
AbstractButton {
    id: root

    property color tint: Colors.accent
    readonly property bool glass: Device.usesGlass

    padding: 0
    focusPolicy: Qt.NoFocus
    opacity: root.enabled ? 1.0 : 0.45

    background: Rectangle {
        radius: root.glass ? height / 2 : 10
        color: root.tint.a === 0 && root.glass ? Colors.accent : root.tint
        opacity: root.pressed ? 0.8 : 1.0
        border.width: root.glass ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.35)

        // The glass sheen along the top edge.
        Rectangle {
            visible: root.glass
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
            height: parent.height / 2
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.28) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
    }
}
