pragma ComponentBehavior: Bound
import QtQuick

// An endless band: six copies of the content side by side, sliding left by four content
// widths in 200 seconds at constant speed, then starting again. Not interactive.
Item {
    id: root

    required property real contentWidth
    required property Component content
    property real xOffset: 0
    readonly property alias running: slide.running
    readonly property alias slide: slide

    implicitHeight: row.implicitHeight
    clip: true

    Row {
        id: row
        x: root.xOffset
        spacing: 0
        Repeater {
            model: 6
            Loader { sourceComponent: root.content }
        }
    }

    NumberAnimation {
        id: slide
        target: root
        property: "xOffset"
        from: 0
        to: -4 * root.contentWidth
        duration: 200000
        easing.type: Easing.Linear
        loops: Animation.Infinite
        // Starts when the band comes on screen.
        running: root.visible && root.contentWidth > 0
    }
}
