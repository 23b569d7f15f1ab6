import QtQuick
import Lumora.Common
import Lumora.Catalog

// The first-run screen while no theme is installed, else My Themes with the
// navigation stack bound to the shared path. Switches live both ways.
Item {
    id: root

    readonly property bool hasThemes: JsonLists.favoritesList.count > 0

    onHasThemesChanged: App.rootScreen = hasThemes ? "MyThemesGalleryView" : "NoThemesView"
    Component.onCompleted: App.rootScreen = hasThemes ? "MyThemesGalleryView" : "NoThemesView"

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.hasThemes ? myThemes : noThemes
    }

    Component {
        id: noThemes
        NoThemesView {}
    }

    Component {
        id: myThemes
        NavigationStack {
            navigation: Navigation
            initialItem: MyThemesGalleryView {}
        }
    }
}
