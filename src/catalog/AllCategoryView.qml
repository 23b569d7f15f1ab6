pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Previews

// All themes of one category: large cards, or small tiles when opened from the compact
// gallery (registered as "CompactCategoryDetailView").
ScreenPage {
    id: root
    objectName: root.compact ? "CompactCategoryDetailView" : "AllCategoryView"
    title: root.categoryName
    largeTitle: true
    flickable: grid

    property bool compact: false
    property string categoryName
    property list<theme> categoryList
    property real minimumColumnWidth: root.compact ? 83 : 175

    ThemeListModel {
        id: categoryModel
        themes: root.categoryList
    }

    AdaptiveGridView {
        id: grid
        objectName: "categoryGrid"
        height: parent.height
        minimumColumnWidth: root.minimumColumnWidth
        horizontalMargin: root.compact ? 12 : Style.margin
        itemHeight: root.compact ? 85 + 9 : 200 + 20
        topMargin: Style.margin + root.titleInset
        model: categoryModel
        delegate: root.compact ? smallTile : largeCard
    }

    Component {
        id: largeCard
        Item {
            id: cell
            required property theme theme
            width: grid.cellWidth
            height: grid.cellHeight
            ThemeLink {
                x: (grid.columnWidth - width) / 2
                width: 176
                height: 200
                theme: cell.theme
                onClicked: Router.push("DetailedThemeView", { theme: cell.theme })
                contentItem: CardWithShadow {
                    ThumbnailPreview { theme: cell.theme }
                }
            }
        }
    }
    Component {
        id: smallTile
        Item {
            id: cell
            required property theme theme
            width: grid.cellWidth
            height: grid.cellHeight
            ThemeLink {
                // 10 points of margin either side of the 85-point tile.
                x: (grid.columnWidth - width) / 2
                width: 105
                height: 85
                theme: cell.theme
                onClicked: Router.push("DetailedThemeView", { theme: cell.theme })
                contentItem: Item {
                    CompactThumbnailPreview { x: 10; theme: cell.theme }
                }
            }
        }
    }
}
