import QtQuick
import Lumora.Common

// A category as a card: nine tiles in nine of its themes, the category's title below.
ThemeCard {
    id: root
    property ThemeListModel categoryList
    property string categoryTitle
    property var customApp: null

    cardTitle: root.categoryTitle
    // Qt 6.4 cannot bind a component that a Loader elsewhere creates, and its qmllint
    // counts the ids this component reads as unqualified.
    // qmllint disable unqualified
    grid: Component {
        MultiThemePreviewGrid { categoryList: root.categoryList }
    }
    // qmllint enable unqualified
}
