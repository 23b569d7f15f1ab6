pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Catalog

// Registers every screen with the router, by name.
QtObject {
    id: root

    property Component noThemesView: Component { NoThemesView {} }
    property Component myThemesGalleryView: Component { MyThemesGalleryView {} }

    Component.onCompleted: {
        Router.register("NoThemesView", root.noThemesView)
        Router.register("MyThemesGalleryView", root.myThemesGalleryView)
    }
}
