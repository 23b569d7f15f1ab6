import QtQuick
import Lumora.Common

// The keyboard focus ring, one for the window: drawn around whichever control took focus
// from the keyboard (a click gives none), in the accent colour over a band of the page's
// colour, so it reads on light and dark pages and on tinted buttons alike. It lives in the
// overlay, above covers and alerts, follows its control as it moves and scrolls it into
// sight in the views that hold it.
Item {
    id: root
    objectName: "focusRing"

    // The window's overlay; the ring fills it.
    anchors.fill: parent
    z: 1000000

    readonly property Item target: {
        const item = root.Window.activeFocusItem
        // Controls know how their focus came; only the keyboard's is shown.
        return item && item.visualFocus === true ? item : null
    }
    readonly property real gap: 2
    readonly property real thickness: 3

    onTargetChanged: {
        if (!root.target) {
            ring.visible = false
            return
        }
        root.reveal(root.target)
        root.place()
    }

    // Scrolls every view around `item` so that it is wholly in sight, innermost first.
    function reveal(item: Item) {
        const margin = 8
        for (let p = item.parent; p; p = p.parent) {
            if (!(p instanceof Flickable))
                continue
            const r = item.mapToItem(p.contentItem, 0, 0, item.width, item.height)
            if (p.contentHeight > p.height) {
                const low = p.originY - p.topMargin
                const high = Math.max(low, p.originY + p.contentHeight + p.bottomMargin - p.height)
                let y = p.contentY
                if (r.y - margin < y)
                    y = r.y - margin
                else if (r.y + r.height + margin > y + p.height)
                    y = r.y + r.height + margin - p.height
                p.contentY = Math.max(low, Math.min(high, y))
            }
            if (p.contentWidth > p.width) {
                const low = p.originX - p.leftMargin
                const high = Math.max(low, p.originX + p.contentWidth + p.rightMargin - p.width)
                let x = p.contentX
                if (r.x - margin < x)
                    x = r.x - margin
                else if (r.x + r.width + margin > x + p.width)
                    x = r.x + r.width + margin - p.width
                p.contentX = Math.max(low, Math.min(high, x))
            }
        }
    }

    // The control's own corner radius (its background's), else a small one; a control
    // that reads as round (focusRound) gets a round ring.
    function cornerOf(control) {
        if (control.focusRound === true)
            return Math.min(control.width, control.height) / 2
        const bg = control.background ?? null
        return bg && bg.radius !== undefined ? bg.radius : 8
    }

    function place() {
        const t = root.target
        if (!t || !t.visible) {
            ring.visible = false
            return
        }
        const r = t.mapToItem(root, 0, 0, t.width, t.height)
        const out = root.gap + root.thickness
        ring.x = r.x - out
        ring.y = r.y - out
        ring.width = r.width + 2 * out
        ring.height = r.height + 2 * out
        ring.radius = Math.min(root.cornerOf(t) + out, ring.height / 2)
        ring.visible = true
    }

    // Once per drawn frame, so the ring keeps up with scrolling and sliding screens; a
    // frame with nothing moved changes nothing and asks for no other.
    Connections {
        target: root.target ? root.Window.window : null
        function onAfterAnimating() { root.place() }
    }

    Rectangle {
        id: ring
        objectName: "focusRingFrame"
        visible: false
        color: "transparent"
        border.width: root.thickness
        border.color: Style.accent
        Rectangle {
            anchors.fill: parent
            anchors.margins: root.thickness
            radius: Math.max(0, parent.radius - root.thickness)
            color: "transparent"
            border.width: root.gap
            border.color: Style.background
        }
    }
}
