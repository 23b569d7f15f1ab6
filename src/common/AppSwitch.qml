import QtQuick
import QtQuick.Controls
import Lumora.Common

// The app's one switch: a green track when on, a grey one that stands out from white and
// grey rows when off, and a white knob that slides. Its text is what assistive tools read.
Switch {
    id: root

    implicitWidth: 51
    implicitHeight: 31
    padding: 0
    spacing: 0
    Accessible.name: root.text

    indicator: Rectangle {
        objectName: "switchTrack"
        implicitWidth: 51
        implicitHeight: 31
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        radius: height / 2
        color: root.checked ? Style.green : Style.controlTrack
        opacity: root.enabled ? 1 : 0.5
        Behavior on color { ColorAnimation { duration: 150 } }

        Rectangle {
            objectName: "switchKnob"
            x: root.checked ? parent.width - width - 2 : 2
            y: 2
            width: parent.height - 4
            height: width
            radius: height / 2
            color: Style.onTint
            border.width: 0.5
            border.color: Style.knobEdge
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }
    // The row around it carries the words; the switch is only its track.
    contentItem: Item {}
}
