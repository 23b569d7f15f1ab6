pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Catalog

// Registers every screen with the router, by name.
QtObject {
    id: root

    property Component noThemesView: Component { NoThemesView {} }
    property Component myThemesGalleryView: Component { MyThemesGalleryView {} }
    property Component galleryView: Component { GalleryView {} }
    property Component allCategoryView: Component { AllCategoryView {} }
    property Component compactCategoryDetailView: Component { CompactCategoryDetailView {} }

    Component.onCompleted: {
        Router.register("NoThemesView", root.noThemesView)
        Router.register("MyThemesGalleryView", root.myThemesGalleryView)
        Router.register("GalleryView", root.galleryView)
        Router.register("AllCategoryView", root.allCategoryView)
        Router.register("CompactCategoryDetailView", root.compactCategoryDetailView)
    }
}
