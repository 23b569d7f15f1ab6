pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common

// Icons of the library in adaptive columns of at least 80 points.
AdaptiveGrid {
    id: root

    // Icon records as JSON objects.
    property var icons: []
    required property IconSelection selection

    minimumColumnWidth: 80
    model: root.icons
    delegate: Item {
        id: cell
        required property var modelData
        width: root.columnWidth
        height: tile.implicitHeight

        IconListSingleView {
            id: tile
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: cell.modelData.iconName
            displayName: cell.modelData.displayName
            isSystemIcon: cell.modelData.isSystemIcon
            selection: root.selection
        }
    }
}
