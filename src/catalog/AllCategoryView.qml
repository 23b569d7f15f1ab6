pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Previews

// All themes of one category as large cards.
ScreenPage {
    id: root
    objectName: "AllCategoryView"
    title: root.categoryName
    largeTitle: true
    flickable: grid

    property string categoryName
    property var categoryList: []
    property real minimumColumnWidth: 175

    AdaptiveGridView {
        id: grid
        objectName: "categoryGrid"
        height: parent.height
        minimumColumnWidth: root.minimumColumnWidth
        itemHeight: 200 + 20
        topMargin: Style.margin + root.titleInset
        model: root.categoryList
        delegate: Item {
            id: cell
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            ThemeLink {
                x: (grid.columnWidth - width) / 2
                width: 176
                height: 200
                theme: cell.modelData
                onClicked: Router.push("DetailedThemeView", { theme: cell.modelData })
                contentItem: CardWithShadow {
                    ThumbnailPreview { theme: cell.modelData }
                }
            }
        }
    }
}
