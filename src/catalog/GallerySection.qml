import QtQuick
import Lumora.Common

// One entry of the gallery's scroll view: the divider, a row, the "Categories" heading
// or one line of category cards.
Item {
    id: root

    required property var modelData
    property int columns: 2

    implicitHeight: loader.item ? loader.item.height : 0

    Loader {
        id: loader
        width: root.width
        sourceComponent: {
        switch (root.modelData.kind) {
        case "divider": return divider
        case "slim": return slimRow
        case "row": return galleryRow
        case "categoriesHeader": return categoriesHeader
        default: return categoryCards
        }
        }
    }

    Component {
        id: divider
        Item {
            height: 11
            Rectangle { anchors.centerIn: parent; width: parent.width; height: 1; color: Style.separator }
        }
    }
    Component {
        id: slimRow
        GalleryRow { slim: true; gallerytitle: root.modelData.title; gallerylist: root.modelData.themes }
    }
    Component {
        id: galleryRow
        GalleryRow { gallerytitle: root.modelData.title; gallerylist: root.modelData.themes }
    }
    Component {
        id: categoriesHeader
        Text {
            objectName: "categoriesHeader"
            text: qsTr("Categories")
            leftPadding: 15
            bottomPadding: 10
            color: Style.named("TextColor")
            font.pixelSize: Style.title2
            font.weight: Font.Bold
        }
    }
    Component {
        id: categoryCards
        CategoryCardRow { categories: root.modelData.categories; columns: root.columns }
    }
}
