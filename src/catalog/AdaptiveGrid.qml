import QtQuick
import QtQuick.Controls
import Lumora.Common

// A lazily built grid with one adaptive column rule: as many columns of at
// least `minimumColumnWidth` as the width allows, sharing the width, `spacing` apart;
// each item is centred in its column.
GridView {
    id: root

    property real minimumColumnWidth: 175
    property real spacing: Style.spacing
    property real horizontalMargin: Style.margin
    // The height an item takes, its bottom margin included.
    property real itemHeight: 200

    readonly property real availableWidth: Math.max(0, (parent ? parent.width : 0) - 2 * root.horizontalMargin)
    readonly property int columns: Math.max(1, Math.floor((root.availableWidth + root.spacing) / (root.minimumColumnWidth + root.spacing)))
    readonly property real columnWidth: (root.availableWidth - (root.columns - 1) * root.spacing) / root.columns

    // The view spans the columns plus one trailing spacing, so that whole cells fit.
    x: root.horizontalMargin
    width: root.columns * root.cellWidth
    cellWidth: root.columnWidth + root.spacing
    cellHeight: root.itemHeight + root.spacing
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    cacheBuffer: 400
    ScrollIndicator.vertical: ScrollIndicator {}
}
