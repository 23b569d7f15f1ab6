pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Previews

// An endless band: six copies of the content side by side, sliding left by four content
// widths in 200 seconds at constant speed, then starting again. Not interactive.
Item {
    id: root

    required property real contentWidth
    required property Component content
    readonly property alias xOffset: clock.offset
    readonly property alias running: clock.running
    readonly property alias clock: clock

    implicitHeight: row.implicitHeight
    clip: true

    BandClock {
        id: clock
        distance: 4 * root.contentWidth
        duration: 200000
        pixelRatio: Screen.devicePixelRatio
        // Starts when the band comes on screen.
        running: root.visible && root.contentWidth > 0
    }

    Row {
        id: row
        x: root.xOffset
        spacing: 0
        // No layer: the clock moves the row in whole device pixels only, a few times a
        // second, so drawing the tiles themselves costs no more; and the software scene
        // graph kept a layer's first picture, without the symbols drawn after it.
        Repeater {
            model: 6
            Loader { sourceComponent: root.content }
        }
    }
}
