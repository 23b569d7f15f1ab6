import QtQuick
import Lumora.Common
import QtQuick.Controls

// The platform's prominent button: from system version 26 a tinted glass capsule,
// before it the bordered prominent style (a filled rounded rectangle in the tint).
// A clear tint leaves only the label's own drawing. Without a label of its own it shows
// `text` in white headline type.
AbstractButton {
    id: root
    // Qt names a button by its text only when the text comes after accessibility is on.
    Accessible.name: text

    property color tint: Style.accent
    readonly property bool glass: Device.usesGlass
    // A capsule in both styles; the bordered style otherwise rounds its corners by 10.
    property bool capsule: false
    // Disabled, the label stays and the fill turns grey at 70%, instead of the whole
    // button fading.
    property bool grayWhenDisabled: false
    readonly property bool grayed: !root.enabled && root.grayWhenDisabled

    padding: 0
    focusPolicy: Qt.TabFocus
    opacity: root.enabled || root.grayWhenDisabled ? 1.0 : 0.45

    contentItem: Text {
        text: root.text
        // White on the faded grey is hard to read (2.2:1); the label colour reads on it
        // in both appearances.
        color: root.grayed ? Style.label : Style.onTint
        font.pixelSize: Style.headline
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        objectName: "prominentFill"
        readonly property bool grayed: root.grayed
        radius: root.glass || root.capsule ? height / 2 : 10
        color: grayed ? Style.gray : (root.tint.a === 0 && root.glass ? Style.accent : root.tint)
        opacity: grayed ? 0.7 : (root.pressed ? 0.8 : 1.0)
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
