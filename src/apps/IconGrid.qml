pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common

// Icons of the library in adaptive columns of at least 80 points.
AdaptiveGrid {
    id: root

    // A list of library icons (a row, or the search results).
    property var icons: null
    required property IconSelection selection

    minimumColumnWidth: 80
    model: root.icons
    delegate: Item {
        id: cell
        required property string iconName
        required property string displayName
        required property bool isSystemIcon
        width: root.columnWidth
        height: tile.implicitHeight

        IconListSingleView {
            id: tile
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: cell.iconName
            displayName: cell.displayName
            isSystemIcon: cell.isSystemIcon
            selection: root.selection
        }
    }
}
