import QtQuick
import Lumora.Common

// An eagerly built grid in adaptive columns (AdaptiveColumns), for short lists inside a
// page that scrolls as a whole; delegates are centred in their columns. Long lists that
// scroll by themselves use AdaptiveGridView.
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
}
