import QtQuick
import QtQuick.Controls
import Lumora.Common

// A lazily built, scrolling grid in adaptive columns (AdaptiveColumns) over the parent's
// width less `horizontalMargin` each side; each item is centred in its column.
GridView {
    id: root

    property alias minimumColumnWidth: rule.minimumColumnWidth
    property real spacing: Style.spacing
    property real horizontalMargin: Style.margin
    // The height an item takes, its bottom margin included.
    property real itemHeight: 200

    readonly property real availableWidth: Math.max(0, (parent ? parent.width : 0) - 2 * root.horizontalMargin)
    readonly property alias columns: rule.columns
    readonly property alias columnWidth: rule.columnWidth

    readonly property ArrowKeys arrowKeys: ArrowKeys { view: root }

    readonly property AdaptiveColumns columnRule: AdaptiveColumns {
        id: rule
        width: root.availableWidth
        spacing: root.spacing
    }

    // The view spans the columns plus one trailing spacing, so that whole cells fit.
    x: root.horizontalMargin
    width: root.columns * root.cellWidth
    cellWidth: root.columnWidth + root.spacing
    cellHeight: root.itemHeight + root.spacing
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    cacheBuffer: 400
    ScrollBar.vertical: AppScrollBar {}
}
