import QtQuick
import Lumora.Common

// An eagerly built grid in adaptive columns (AdaptiveColumns), for short lists inside a
// page that scrolls as a whole; delegates are centred in their columns. Long lists that
// scroll by themselves use AdaptiveGridView. Arrow keys move the keyboard focus from cell
// to cell (left and right swap when the layout is mirrored), as in a desktop's own grids.
Grid {
    id: root

    property alias minimumColumnWidth: rule.minimumColumnWidth
    property alias model: repeater.model
    property alias delegate: repeater.delegate
    readonly property alias columnWidth: rule.columnWidth

    columns: rule.columns
    columnSpacing: Style.spacing
    rowSpacing: Style.spacing
    horizontalItemAlignment: Grid.AlignHCenter

    readonly property AdaptiveColumns columnRule: AdaptiveColumns {
        id: rule
        width: root.width
        spacing: root.columnSpacing
    }

    Repeater {
        id: repeater
    }

    Keys.onPressed: event => {
        const across = root.effectiveLayoutDirection === Qt.RightToLeft ? -1 : 1
        const step = event.key === Qt.Key_Left ? -across
                   : event.key === Qt.Key_Right ? across
                   : event.key === Qt.Key_Up ? -root.columns
                   : event.key === Qt.Key_Down ? root.columns : 0
        if (step === 0)
            return
        const from = root.cellHolding(root.Window.activeFocusItem)
        const cell = from < 0 ? null : repeater.itemAt(from + step)
        if (!cell)
            return
        // The cell itself, or the first control in it that Tab would reach.
        const control = cell.activeFocusOnTab ? cell : cell.nextItemInFocusChain(true)
        if (!control || root.cellHolding(control) !== from + step)
            return
        control.forceActiveFocus(Qt.TabFocusReason)
        event.accepted = true
    }

    // The index of the cell that holds the item, or -1.
    function cellHolding(item: Item): int {
        for (let i = item; i; i = i.parent) {
            if (i.parent === root) {
                for (let k = 0; k < repeater.count; ++k) {
                    if (repeater.itemAt(k) === i)
                        return k
                }
                return -1
            }
        }
        return -1
    }
}
