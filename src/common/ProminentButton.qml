import QtQuick
import Lumora.Common
import QtQuick.Controls

// The platform's prominent button: from system version 26 a tinted glass capsule,
// before it the bordered prominent style (a filled rounded rectangle in the tint).
// A clear tint leaves only the label's own drawing.
AbstractButton {
    id: root

    property color tint: Style.accent
    readonly property bool glass: Device.usesGlass

    padding: 0
    focusPolicy: Qt.NoFocus
    opacity: root.enabled ? 1.0 : 0.45

    background: Rectangle {
        objectName: "prominentFill"
        radius: root.glass ? height / 2 : 10
        color: root.tint.a === 0 && root.glass ? Style.accent : root.tint
        opacity: root.pressed ? 0.8 : 1.0
        border.width: root.glass ? 1 : 0
        border.color: Style.glassRim

        // The glass sheen over the top half. It has the capsule's own shape, inset by the
        // rim, so nothing of it shows outside the button on a dark page.
        Rectangle {
            objectName: "glassSheen"
            visible: root.glass
            anchors.fill: parent
            anchors.margins: 1
            radius: Math.max(0, parent.radius - 1)
            gradient: Gradient {
                GradientStop { position: 0; color: Style.glassSheen }
                GradientStop { position: 0.5; color: "transparent" }
            }
        }
    }
}
