import QtQuick
import Lumora.Common

// "Settings": links to the settings pages, About and the review page. Every appearance
// (also coming back from a page) sends "SettingsOpened".
FormPage {
    id: root
    objectName: "SettingsView"
    title: qsTr("Settings")

    onAppeared: Signals.sendSignal("SettingsOpened", {})

    FormSection {
        objectName: "pagesSection"
        TileRow {
            objectName: "generalRow"
            title: qsTr("General")
            symbol: "gear"
            tileColor: Style.gray
            enabled: Router.has("SettingsGeneralView")
            onClicked: Router.push("SettingsGeneralView", { showSafari: false })
        }
        TileRow {
            objectName: "appsRow"
            title: qsTr("Apps")
            symbol: "square.stack.fill"
            tileColor: Style.accent
            enabled: Router.has("AppSettingsView")
            onClicked: Router.push("AppSettingsView", {})
        }
        TileRow {
            objectName: "symbolSizeRow"
            title: qsTr("Symbol Size")
            symbol: Device.osMajor >= 17 ? "arrow.down.left.and.arrow.up.right" : "textformat.size"
            tileColor: Style.purple
            enabled: Router.has("IconSizeView")
            onClicked: Router.push("IconSizeView", {})
        }
        TileRow {
            objectName: "wallpaperRow"
            visible: !Device.isTablet
            title: qsTr("Wallpaper Preview")
            symbol: "photo.fill"
            tileColor: Style.teal
            enabled: Router.has("WallpaperSettingsView")
            onClicked: Router.push("WallpaperSettingsView", {})
        }
    }

    BackupSection {}

    FormSection {
        objectName: "desktopSection"
        visible: DesktopIcons.applied || DesktopIcons.summary !== ""
        TileRow {
            objectName: "restoreDesktopRow"
            visible: DesktopIcons.applied
            title: DesktopIcons.busy ? qsTr("Restoring Original Icons…") : qsTr("Restore Original Icons")
            symbol: "arrow.uturn.backward"
            tileColor: Style.orange
            enabled: !DesktopIcons.busy
            onClicked: DesktopIcons.restore()
        }
        footerItem: DesktopIconsOutcome {
            objectName: "settingsDesktopOutcome"
            x: Style.margin
            width: root.width - 2 * Style.margin
        }
    }

    FormSection {
        objectName: "moreSection"
        TileRow {
            objectName: "aboutRow"
            title: qsTr("About")
            symbol: "info.circle.fill"
            tileColor: Style.green
            enabled: Router.has("AboutView")
            onClicked: Router.push("AboutView", {})
        }
        TileRow {
            objectName: "rateRow"
            title: qsTr("Rate Lumora")
            symbol: "heart.fill"
            tileColor: Style.red
            accessory: "outside"
            onClicked: Links.openLink(Addresses.reviewPage)
        }
    }
}
