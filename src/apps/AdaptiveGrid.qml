import QtQuick

// Columns of at least `minimumCellWidth` points, as many as fit, sharing the width;
// the delegates are centred in their cells.
Grid {
    id: root

    property real minimumCellWidth: 80
    property alias model: repeater.model
    property alias delegate: repeater.delegate
    readonly property real cellWidth: (root.width - (root.columns - 1) * root.columnSpacing) / root.columns

    columns: Math.max(1, Math.floor((root.width + root.columnSpacing) / (root.minimumCellWidth + root.columnSpacing)))
    columnSpacing: 8
    rowSpacing: 8
    horizontalItemAlignment: Grid.AlignHCenter

    Repeater {
        id: repeater
    }
}
