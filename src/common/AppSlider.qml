import QtQuick
import QtQuick.Controls
import Lumora.Common

// The app's one slider: the part up to the knob in the accent colour, the rest a grey
// track that stays visible on grey rows and in dark mode, and a white knob lifted off
// the page by a soft shadow and a visible edge, so it stands out on a white page too.
Slider {
    id: root

    padding: 0
    implicitHeight: 30

    background: Item {
        x: root.leftPadding + root.handle.width / 2
        y: root.topPadding + root.availableHeight / 2 - height / 2
        implicitWidth: 200
        implicitHeight: 4
        width: root.availableWidth - root.handle.width
        height: implicitHeight
        Rectangle {
            objectName: "sliderTrack"
            anchors.fill: parent
            radius: height / 2
            color: Style.controlTrack
        }
        Rectangle {
            objectName: "sliderFill"
            width: root.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: Style.accent
        }
    }

    handle: Rectangle {
        objectName: "sliderKnob"
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + root.availableHeight / 2 - height / 2
        implicitWidth: 26
        implicitHeight: 26
        radius: height / 2
        color: Style.onTint
        border.width: 1
        border.color: Style.knobEdge
        scale: root.pressed ? 1.1 : 1
        Behavior on scale { NumberAnimation { duration: 100 } }

        // Beneath the knob, a little lower, as if it sat above the track.
        SoftShadow {
            objectName: "sliderKnobShadow"
            z: -1
            x: -spread
            y: 2 - spread
            width: parent.width + 2 * spread
            height: parent.height + 2 * spread
            cornerRadius: parent.radius
            shadowRadius: 4
            color: Style.knobShadow
        }
    }
}
