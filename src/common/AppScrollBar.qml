import QtQuick
import QtQuick.Controls
import Lumora.Common

// The app's scroll indicator: a thin rounded bar at the edge that shows while the view
// moves and fades out soon after. It can still be dragged, and widens under the pointer.
ScrollBar {
    id: root

    readonly property bool shown: root.size < 1.0 && (root.active || root.hovered || root.pressed)

    policy: ScrollBar.AsNeeded
    padding: 2
    minimumSize: 0.08
    interactive: true

    contentItem: Rectangle {
        id: thumb
        objectName: "scrollThumb"
        implicitWidth: root.hovered || root.pressed ? 7 : 3
        implicitHeight: root.hovered || root.pressed ? 7 : 3
        radius: Math.min(width, height) / 2
        color: Style.scrollThumb
        opacity: 0
        states: State {
            name: "shown"
            when: root.shown
            PropertyChanges { thumb.opacity: 1 }
        }
        // Shows at once; fades out after a short rest.
        transitions: Transition {
            from: "shown"
            SequentialAnimation {
                PauseAnimation { duration: 600 }
                NumberAnimation { target: thumb; property: "opacity"; to: 0; duration: 300 }
            }
        }
    }
    background: null
}
