pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Catalog
import Lumora.Guide
import Lumora.Apps

// Registers every screen with the router, by name.
QtObject {
    id: root

    property Component noThemesView: Component { NoThemesView {} }
    property Component myThemesGalleryView: Component { MyThemesGalleryView {} }
    property Component detailedThemeView: Component { DetailedThemeView {} }
    property Component detailedMyThemeView: Component { DetailedMyThemeView {} }
    property Component saveShortcutView: Component { SaveShortcutView {} }
    property Component galleryView: Component { GalleryView {} }
    property Component allCategoryView: Component { AllCategoryView {} }
    property Component compactCategoryDetailView: Component { AllCategoryView { compact: true } }
    property Component iconListView: Component { IconListView {} }
    property Component newAppView: Component { NewAppView {} }
    property Component editAppView: Component { EditAppView {} }

    Component.onCompleted: {
        Router.register("NoThemesView", root.noThemesView)
        Router.register("MyThemesGalleryView", root.myThemesGalleryView)
        Router.register("DetailedThemeView", root.detailedThemeView)
        Router.register("DetailedMyThemeView", root.detailedMyThemeView)
        Router.register("SaveShortcutView", root.saveShortcutView)
        Router.register("GalleryView", root.galleryView)
        Router.register("AllCategoryView", root.allCategoryView)
        Router.register("CompactCategoryDetailView", root.compactCategoryDetailView)
        Router.register("IconListView", root.iconListView)
        Router.register("NewAppView", root.newAppView)
        Router.register("EditAppView", root.editAppView)
    }
}
