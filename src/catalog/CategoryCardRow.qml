pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Catalog
import Lumora.Previews

// One line of the compact gallery's category grid: each category as a card that opens
// all of its themes as small tiles.
Item {
    id: root

    property GalleryCategoryModel categories
    property int columns: 2

    readonly property real availableWidth: root.width - 20
    readonly property real columnWidth: (root.availableWidth - (root.columns - 1) * Style.spacing) / root.columns

    height: 200 + 20 + Style.spacing

    Repeater {
        model: root.categories
        FlatLinkStyle {
            id: card
            required property string title
            required property ThemeListModel themes
            required property int index
            objectName: "categoryCard"
            x: 10 + card.index * (root.columnWidth + Style.spacing) + (root.columnWidth - 176) / 2
            width: 176
            height: 200
            opacity: card.pressed ? 0.7 : 1.0
            onClicked: Router.push("CompactCategoryDetailView", {
                categoryName: card.title, categoryList: card.themes.toList(), minimumColumnWidth: 83
            })
            contentItem: CardWithShadow {
                shadowRadius: 7
                MultiThemeThumbnailPreview {
                    categoryList: card.themes
                    categoryTitle: card.title
                }
            }
        }
    }
}
