import QtQuick
import Lumora.Common

// One entry of the gallery's scroll view: the divider, a row, the "Categories" heading
// or one line of category cards.
Item {
    id: root

    required property var modelData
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
        when: root.modelData.kind === "categoryCards" && loader.status === Loader.Ready
    }

    function load() {
        const entry = root.modelData
        switch (entry.kind) {
        case "divider": loader.sourceComponent = divider; break
        case "categoriesHeader": loader.sourceComponent = categoriesHeader; break
        case "slim":
        case "row":
            loader.setSource("GalleryRow.qml", { slim: entry.kind === "slim", gallerytitle: entry.title,
                                                 gallerylist: entry.themes })
            break
        default:
            loader.setSource("CategoryCardRow.qml", { categories: entry.categories, columns: root.columns })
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
