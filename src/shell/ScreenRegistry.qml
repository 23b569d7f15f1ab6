pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Catalog
import Lumora.Guide
import Lumora.Apps
import Lumora.Wallpaper
import Lumora.Editor

// Every screen name in one place: the screens the router opens, registered with it by the
// name that links and the navigation path use, and the names that links already use for
// screens still to be built.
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
    property Component desktopAppsView: Component { DesktopAppsView {} }
    property Component wallpaperSettingsView: Component { WallpaperSettingsView {} }
    property Component introductionSlidesView: Component { IntroductionSlidesView {} }
    property Component newUserAppsView: Component { NewUserAppsView {} }
    property Component customThemeView: Component { CustomThemeView {} }
    property Component backgroundListView: Component { BackgroundListView {} }
    property Component foregroundImageListView: Component { ForegroundImageListView {} }
    property Component symbolImageListView: Component { SymbolImageListView {} }
    property Component settingsView: Component { SettingsView {} }
    property Component settingsGeneralView: Component { SettingsGeneralView {} }
    property Component appSettingsView: Component { AppSettingsView {} }
    property Component iconSizeView: Component { IconSizeView {} }
    property Component aboutView: Component { AboutView {} }
    property Component vireoPromotionView: Component { VireoPromotionView {} }

    readonly property var screens: ({
        "NoThemesView": root.noThemesView,
        "MyThemesGalleryView": root.myThemesGalleryView,
        "DetailedThemeView": root.detailedThemeView,
        "DetailedMyThemeView": root.detailedMyThemeView,
        "SaveShortcutView": root.saveShortcutView,
        "GalleryView": root.galleryView,
        "AllCategoryView": root.allCategoryView,
        "CompactCategoryDetailView": root.compactCategoryDetailView,
        "IconListView": root.iconListView,
        "NewAppView": root.newAppView,
        "EditAppView": root.editAppView,
        "DesktopAppsView": root.desktopAppsView,
        "WallpaperSettingsView": root.wallpaperSettingsView,
        "IntroductionSlidesView": root.introductionSlidesView,
        "NewUserAppsView": root.newUserAppsView,
        "CustomThemeView": root.customThemeView,
        "BackgroundListView": root.backgroundListView,
        "ForegroundImageListView": root.foregroundImageListView,
        "SymbolImageListView": root.symbolImageListView,
        "SettingsView": root.settingsView,
        "SettingsGeneralView": root.settingsGeneralView,
        "AppSettingsView": root.appSettingsView,
        "IconSizeView": root.iconSizeView,
        "AboutView": root.aboutView,
        "VireoPromotionView": root.vireoPromotionView
    })

    // Until one of these is registered, the links to it stay disabled (Router.has) and
    // pushing it does nothing. Whoever builds one moves it up into `screens`.
    readonly property var notYetBuilt: [
    ]

    Component.onCompleted: {
        for (const name of Object.keys(root.screens))
            Router.register(name, root.screens[name])
    }
}
