import QtQuick

// Arrow keys move the keyboard focus among the items of a list or grid, as they do in a
// desktop's own views. The view moves its current item on the keys its items leave
// unused; this keeps that item and the focused one the same, both ways: Tab into the
// third item makes it current, an arrow then moves on from there and takes the focus along.
QtObject {
    id: root

    // A ListView or a GridView.
    required property var view

    readonly property Item focused: root.view.Window.activeFocusItem

    onFocusedChanged: {
        const v = root.view
        const f = root.focused
        if (!f || f === v || !f.visualFocus)
            return
        // The view's own item that holds the focus.
        for (let i = f; i && i !== v; i = i.parent) {
            if (i.parent === v.contentItem) {
                const p = i.mapToItem(v.contentItem, i.width / 2, i.height / 2)
                const index = v.indexAt(p.x, p.y)
                if (index >= 0 && index !== v.currentIndex)
                    v.currentIndex = index
                return
            }
        }
    }

    readonly property Connections follow: Connections {
        target: root.view
        function onCurrentItemChanged() {
            const v = root.view
            const item = v.currentItem
            if (!item || !v.activeFocus || item.activeFocus)
                return
            // The item itself, or the first control in it that Tab would reach.
            const control = item.activeFocusOnTab ? item : item.nextItemInFocusChain(true)
            if (control && control !== item && !root.contains(item, control))
                return
            (control ?? item).forceActiveFocus(Qt.TabFocusReason)
        }
    }

    function contains(outer: Item, inner: Item): bool {
        for (let i = inner; i; i = i.parent) {
            if (i === outer)
                return true
        }
        return false
    }
}
