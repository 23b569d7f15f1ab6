pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Previews

// All themes of one category as small tiles, from the compact gallery.
ScreenPage {
    id: root
    objectName: "CompactCategoryDetailView"
    title: root.categoryName
    flickable: grid

    property string categoryName
    property var categoryList: []
    property real minimumColumnWidth: 83

    AdaptiveGridView {
        id: grid
        objectName: "categoryGrid"
        height: parent.height
        minimumColumnWidth: root.minimumColumnWidth
        horizontalMargin: 12
        itemHeight: 85 + 9
        topMargin: Style.margin + root.titleInset
        model: root.categoryList
        delegate: Item {
            id: cell
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            ThemeLink {
                // 10 points of margin either side of the 85-point tile.
                x: (grid.columnWidth - width) / 2
                width: 105
                height: 85
                theme: cell.modelData
                onClicked: Router.push("DetailedThemeView", { theme: cell.modelData })
                contentItem: Item {
                    CompactThumbnailPreview { x: 10; theme: cell.modelData }
                }
            }
        }
    }
}
