import QtQuick
import Lumora.Common

// A category as a card: nine tiles in nine of its themes, the category's title below.
ThemeCard {
    id: root
    property ThemeListModel categoryList
    property string categoryTitle
    property var customApp: null

    cardTitle: root.categoryTitle
    grid: Component {
        MultiThemePreviewGrid { categoryList: root.categoryList }
    }
}
