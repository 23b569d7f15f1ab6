import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The settings list: its rows by device and system version, "SettingsOpened" on every
// appearance, the review link, and the road from My Themes through the settings to a
// compact gallery.
AppTestCase {
    id: testCase
    name: "Settings"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    Component {
        id: app
        ContentView {
            width: 393
            height: 852
        }
    }

    function init() {
        Fixture.setDevice("phone", 26)
        Fixture.setOpenableSchemes(["https", "mailto"])
        Preferences.shareAnalytics = true
        Preferences.compactGallery = false
        Fixture.clearRecords()
    }
    function cleanup() {
        Navigation.popToRoot()
        stack.pop(null, StackView.Immediate)
    }
    function signalNames() {
        const names = []
        for (const s of Fixture.sentSignals())
            names.push(s.name)
        return names
    }
    // The rows a user sees, top to bottom.
    function shownRows(page) {
        const shown = []
        for (const name of ["generalRow", "appsRow", "symbolSizeRow", "wallpaperRow", "aboutRow", "rateRow"])
            if (onScreen(findChild(page, name)))
                shown.push(name)
        return shown
    }

    function test_rows_data() {
        return [
            { tag: "phone 26", idiom: "phone", os: 26, symbol: "arrow.down.left.and.arrow.up.right",
              rows: ["generalRow", "appsRow", "symbolSizeRow", "wallpaperRow", "aboutRow", "rateRow"] },
            { tag: "phone 17", idiom: "phone", os: 17.4, symbol: "arrow.down.left.and.arrow.up.right",
              rows: ["generalRow", "appsRow", "symbolSizeRow", "wallpaperRow", "aboutRow", "rateRow"] },
            { tag: "phone 16", idiom: "phone", os: 16.7, symbol: "textformat.size",
              rows: ["generalRow", "appsRow", "symbolSizeRow", "wallpaperRow", "aboutRow", "rateRow"] },
            { tag: "tablet", idiom: "tablet", os: 26, symbol: "arrow.down.left.and.arrow.up.right",
              rows: ["generalRow", "appsRow", "symbolSizeRow", "aboutRow", "rateRow"] },
        ]
    }
    function test_rows(data) {
        Fixture.setDevice(data.idiom, data.os)
        const page = open("SettingsView")
        compare(page.title, "Settings")
        tryVerify(() => String(shownRows(page)) === String(data.rows), 3000, "rows: " + shownRows(page))
        compare(findChild(page, "symbolSizeRow").symbol, data.symbol)
        // Built pages are links; the wallpaper page is not here yet.
        for (const name of ["generalRow", "appsRow", "symbolSizeRow", "aboutRow", "rateRow"])
            verify(findChild(page, name).enabled, name)
        compare(findChild(page, "wallpaperRow").enabled, Router.has("WallpaperSettingsView"))
    }

    // Every appearance, also coming back from a page, sends the signal; never without consent.
    function test_openedOnEveryAppearance_data() {
        return [
            { tag: "sharing", share: true, sent: 2 },
            { tag: "not sharing", share: false, sent: 0 },
        ]
    }
    function test_openedOnEveryAppearance(data) {
        Preferences.shareAnalytics = data.share
        const page = open("SettingsView")
        tryVerify(() => page.onScreen)
        wait(20)
        compare(signalNames(), data.share ? ["SettingsOpened"] : [])
        click(findChild(page, "generalRow"))
        const general = waitForScreenAtRest("SettingsGeneralView")
        click(findChild(general, "backControl"))
        waitForScreenAtRest("SettingsView")
        tryVerify(() => Fixture.sentSignals().length === data.sent, 3000)
        wait(20)
        compare(signalNames(), data.share ? ["SettingsOpened", "SettingsOpened"] : [])
        verify(onScreen(findChild(page, "generalRow")))
    }

    function test_rateOpensTheReviewPage() {
        Fixture.setOpenableSchemes(["https", "appstream"])
        const page = open("SettingsView")
        verify(onScreen(findChild(page, "rateRow").contentItem))
        click(findChild(page, "rateRow"))
        compare(Fixture.openedUrls(), [Addresses.reviewPage])
        verify(Addresses.reviewPage !== "")
    }

    // The road with real clicks: My Themes → Settings → General → "Compact Gallery" → back
    // home → the gallery is compact.
    function test_compactGalleryRoad() {
        Fixture.clearFavorites()
        JsonLists.recordInstalledTheme(Catalog.model("SolidThemes").toList()[0])
        Preferences.hasShownVireoPromotion = true
        const root = createTemporaryObject(app, testCase)
        waitForScreenAtRest("MyThemesGalleryView")

        click(findChild(currentScreen(), "settingsLink"))
        const settings = waitForScreenAtRest("SettingsView")
        click(findChild(settings, "generalRow"))
        const general = waitForScreenAtRest("SettingsGeneralView")
        const row = findChild(general, "compactGalleryToggle")
        const toggle = findChild(row, "toggle")
        verify(!toggle.checked)
        click(toggle)
        tryCompare(Preferences, "compactGallery", true)
        verify(toggle.checked)

        click(findChild(general, "backControl"))
        waitForScreenAtRest("SettingsView")
        click(findChild(settings, "backControl"))
        const home = waitForScreenAtRest("MyThemesGalleryView")

        click(findChild(home, "addMenuButton"))
        const menu = findChild(home, "addMenu")
        tryCompare(menu, "opened", true)
        mouseClick(findChild(menu, "galleryEntry"))
        const gallery = waitForScreenAtRest("GalleryView")
        verify(gallery.compact)
        tryVerify(() => onScreen(findShown(gallery, item => item.objectName === "categoryCard")), 3000,
                  "a category card is shown")
        verify(root)
    }
}
