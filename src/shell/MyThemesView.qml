import QtQuick
import Lumora.Common
import Lumora.Catalog

// The first-run screen while no theme is installed, else My Themes with the
// navigation stack bound to the shared path. Switches live both ways.
Item {
    id: root

    readonly property bool hasThemes: JsonLists.favoritesList.count > 0

    // The first install switches the root while the user is on the install guide, which
    // is not a path value: it is carried over, so the user stays on the guide with the
    // preview and then My Themes under it, instead of landing on the preview.
    onHasThemesChanged: {
        // My Themes' stack is made here, at once, and takes the links as it completes.
        Router.carriedLinks = root.hasThemes && Router.currentStack ? Router.currentStack.linksAbovePath() : []
        loader.sourceComponent = root.hasThemes ? myThemes : noThemes
        Router.carriedLinks = []
        App.rootScreen = root.hasThemes ? "MyThemesGalleryView" : "NoThemesView"
    }
    Component.onCompleted: {
        loader.sourceComponent = root.hasThemes ? myThemes : noThemes
        App.rootScreen = root.hasThemes ? "MyThemesGalleryView" : "NoThemesView"
    }

    Loader {
        id: loader
        anchors.fill: parent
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
