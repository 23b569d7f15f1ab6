import QtQuick
import Lumora.Common
import Lumora.Catalog

// One entry of the gallery's scroll view: the divider, a row, the "Categories" heading
// or one line of category cards.
Item {
    id: root

    required property int kind
    required property string title
    required property ThemeListModel themes
    required property GalleryCategoryModel categories
    property int columns: 2

    implicitHeight: loader.height

    // Rows get their entry as initial properties; only the card line's column count follows.
    Loader {
        id: loader
        width: root.width
        Component.onCompleted: root.load()
    }
    Binding {
        target: loader.item
        property: "columns"
        value: root.columns
        when: root.kind === GallerySectionModel.CategoryCards && loader.status === Loader.Ready
    }

    function load() {
        switch (root.kind) {
        case GallerySectionModel.Divider: loader.sourceComponent = divider; break
        case GallerySectionModel.CategoriesHeader: loader.sourceComponent = categoriesHeader; break
        case GallerySectionModel.SlimRow:
        case GallerySectionModel.Row:
            loader.setSource("GalleryRow.qml", { slim: root.kind === GallerySectionModel.SlimRow,
                                                 gallerytitle: root.title, gallerylist: root.themes })
            break
        default:
            loader.setSource("CategoryCardRow.qml", { categories: root.categories, columns: root.columns })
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
}
