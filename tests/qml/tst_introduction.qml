import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The introduction, entered by "Get Started" on the first-run screen: the bottom bar's
// rules on each page, swiping, "Skip" and back, the wallpaper picked on page 1 (success
// feedback, "Next" enabled), the haptic gate, the new-user apps screen's split button, and
// the whole way to the gallery's wallpaper row.
AppTestCase {
    id: testCase
    name: "Introduction"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    Component {
        id: app
        ContentView {
            width: 393
            height: 852
        }
    }

    function init() {
        Fixture.clearFavorites()
        Fixture.setApps(0)
        Fixture.setDevice("phone", 26)
        Fixture.setWallpaperThemes([])
        Fixture.clearRecords()
        Preferences.customWallpaper = ""
        Preferences.hideWallpaperThemes = false
        Preferences.hapticFeedbackEnabled = true
        Preferences.shareAnalytics = true
    }
    function cleanup() {
        Navigation.popToRoot()
    }

    // The first-run screen, then "Get Started": the introduction on page 0.
    function startIntroduction() {
        const root = createTemporaryObject(app, testCase)
        clickNamed(root, "NoFavoritesButton")
        const intro = waitForScreenAtRest("IntroductionSlidesView")
        compare(intro.currentPage, 0)
        Fixture.clearRecords()
        return intro
    }
    function button(intro, name) { return findChild(intro, name) }
    // The pager shows `page` and has stopped moving.
    function waitForPage(intro, page) {
        const pages = findChild(intro, "introductionPages")
        tryCompare(intro, "currentPage", page)
        tryVerify(() => !pages.contentItem.moving && Math.abs(pages.contentItem.contentX - page * pages.width) < 1,
                  3000, "page " + page + " at rest")
    }
    function swipeLeft(intro) {
        const pages = findChild(intro, "introductionPages")
        const before = intro.currentPage
        mouseDrag(pages, pages.width * 0.8, pages.height / 2, -pages.width * 0.6, 0)
        waitForPage(intro, before + 1)
    }
    function pickWallpaper(intro, file) {
        const page = findChild(intro, "UploadWallpaperView")
        tryVerify(() => whollyOnScreen(findChild(page, "wallpaperButton")))
        pickPicture(findChild(page, "wallpaperButton"), findChild(intro, "imagePicker"), file)
    }
    function shown(item) { return item !== null && item.visible && onScreen(item) }

    function test_bottomBar_data() {
        return [
            { tag: "page 0", page: 0, picked: false, previous: false, next: true, nextEnabled: true, addApps: false },
            { tag: "page 1 before a pick", page: 1, picked: false, previous: true, next: true, nextEnabled: false, addApps: false },
            { tag: "page 1 after a pick", page: 1, picked: true, previous: true, next: true, nextEnabled: true, addApps: false },
            { tag: "page 2 swiped to without a pick", page: 2, picked: false, previous: true, next: false, addApps: true },
        ]
    }
    function test_bottomBar(data) {
        const intro = startIntroduction()
        if (data.page >= 1)
            click(button(intro, "nextButton"))
        waitForPage(intro, Math.min(data.page, 1))
        if (data.picked) {
            pickWallpaper(intro, "wallpaper.png")
            tryVerify(() => button(intro, "nextButton").enabled, 5000, "Next enabled by the pick")
        }
        if (data.page === 2)
            swipeLeft(intro)
        compare(shown(button(intro, "previousButton")), data.previous)
        compare(shown(button(intro, "nextButton")), data.next)
        compare(shown(button(intro, "addAppsButton")), data.addApps)
        if (data.next)
            compare(button(intro, "nextButton").enabled, data.nextEnabled)
        // Whatever the page, the page titles that are shown belong to it.
        const titles = ["Simplify Your Home Screen", "Import Your Wallpaper", "Ready to Customize"]
        verify(shown(findShown(intro, item => item.text === titles[data.page])))
    }

    // Each button of the bar and "Skip" plays a light impact, only while haptics are on.
    function test_feedback_data() {
        return [{ tag: "haptics on", on: true }, { tag: "haptics off", on: false }]
    }
    function test_feedback(data) {
        Preferences.hapticFeedbackEnabled = data.on
        const intro = startIntroduction()
        click(button(intro, "nextButton"))
        waitForPage(intro, 1)
        click(button(intro, "previousButton"))
        waitForPage(intro, 0)
        clickNamed(intro, "skipButton")
        waitForScreenAtRest("NewUserAppsView")
        compare(Fixture.hapticsPlayed(), data.on ? ["impact light", "impact light", "impact light"] : [])
    }

    // "Skip" opens the new-user apps screen; back returns to the page that was showing.
    function test_skipAndBack_data() {
        return [{ tag: "from page 0", page: 0 }, { tag: "from page 2", page: 2 }]
    }
    function test_skipAndBack(data) {
        const intro = startIntroduction()
        if (data.page === 2) {
            swipeLeft(intro)
            swipeLeft(intro)
        }
        clickNamed(intro, "skipButton")
        const apps = waitForScreenAtRest("NewUserAppsView")
        verify(shown(findChild(apps, "chooseThemeButton")))
        clickNamed(apps, "backControl")
        compare(waitForScreenAtRest("IntroductionSlidesView"), intro)
        compare(intro.currentPage, data.page)
        verify(shown(button(intro, data.page === 2 ? "addAppsButton" : "nextButton")))
    }

    // Picking on page 1 imports the wallpaper with the success feedback (when haptics are
    // on), shows the picture and enables "Next"; a refused picture leaves "Next" off.
    function test_pickOnPageOne_data() {
        return [
            { tag: "picture, haptics on", file: "wallpaper.png", haptics: true, ok: true },
            { tag: "picture, haptics off", file: "wallpaper.png", haptics: false, ok: true },
            { tag: "refused picture", file: "not-a-picture.png", haptics: true, ok: false },
        ]
    }
    function test_pickOnPageOne(data) {
        Preferences.hapticFeedbackEnabled = data.haptics
        const intro = startIntroduction()
        click(button(intro, "nextButton"))
        waitForPage(intro, 1)
        Fixture.clearRecords()
        pickWallpaper(intro, data.file)
        const page = findChild(intro, "UploadWallpaperView")
        if (!data.ok) {
            const alert = findChild(page, "wallpaperRefused")
            tryCompare(alert, "opened", true)
            compare(alertMessage(alert).text, "Only PNG and JPEG pictures can be imported.")
            click(alertButton(alert, "OK"))
            waitGone(alert)
            verify(!button(intro, "nextButton").enabled)
            verify(shown(findChild(page, "selectWallpaper")))
            compare(Fixture.hapticsPlayed(), [])
            compare(JsonLists.wallpaperThemes.count, 0)
            return
        }
        tryCompare(JsonLists.wallpaperThemes, "count", 5, 10000)
        compare(Fixture.hapticsPlayed(), data.haptics ? ["notification success"] : [])
        compare(Fixture.sentSignals().map(s => s.name), ["CustomWallpaperImported"])
        tryVerify(() => findChild(page, "pickedWallpaper").loaded, 5000, "picture shown")
        verify(shown(findChild(page, "pickedWallpaper")))
        verify(!findChild(page, "selectWallpaper").visible)
        verify(button(intro, "nextButton").enabled)
    }

    // A picture handed in while the screen is built is imported once it is complete, with
    // the shared objects in place (the screenshot tool opens page 1 this way).
    function test_pictureHandedInAtCreation() {
        createTemporaryObject(app, testCase)
        const intro = open("IntroductionSlidesView", { currentPage: 1, userWallpaper: Qt.resolvedUrl("data/wallpaper.png") })
        tryCompare(JsonLists.wallpaperThemes, "count", 5, 10000)
        verify(Preferences.customWallpaper !== "")
        tryVerify(() => findChild(intro, "pickedWallpaper").loaded, 5000, "picture shown")
        verify(button(intro, "nextButton").enabled)
    }

    // "Choose Theme" is grey while the app list is empty and takes the accent with an app.
    function test_chooseThemeFollowsTheAppList() {
        const intro = startIntroduction()
        clickNamed(intro, "skipButton")
        const apps = waitForScreenAtRest("NewUserAppsView")
        const main = findChild(apps, "splitMainPart")
        verify(shown(main))
        verify(Qt.colorEqual(main.background.color, Style.gray))
        Fixture.setApps(1)
        tryVerify(() => Qt.colorEqual(main.background.color, Style.accent))
        Fixture.setApps(0)
        tryVerify(() => Qt.colorEqual(main.background.color, Style.gray))
    }

    // The whole way with real clicks: "Get Started", "Next", a picked wallpaper, "Next",
    // "Add Apps", "Choose Theme", and the gallery shows the wallpaper-inspired row.
    function test_getStartedToTheWallpaperRow() {
        Fixture.setApps(2)
        const intro = startIntroduction()
        click(button(intro, "nextButton"))
        waitForPage(intro, 1)
        pickWallpaper(intro, "wallpaper.png")
        tryVerify(() => button(intro, "nextButton").enabled)
        click(button(intro, "nextButton"))
        waitForPage(intro, 2)
        click(button(intro, "addAppsButton"))
        const apps = waitForScreenAtRest("NewUserAppsView")
        tryCompare(JsonLists.wallpaperThemes, "count", 5, 10000)
        click(findChild(apps, "splitMainPart"))
        const gallery = waitForScreenAtRest("GalleryView")
        let row = null
        tryVerify(() => (row = findShown(gallery, item => item.gallerytitle === "Wallpaper-Inspired")) !== null, 5000,
                  "wallpaper row shown")
        verify(onScreen(row))
        const tiles = findChild(row, "rowTiles")
        tryCompare(tiles, "count", 5)
        verify(onScreen(findShown(gallery, item => item.text === "Wallpaper-Inspired")))
        clickNamed(gallery, "closeButton")
        compare(waitForScreenAtRest("NewUserAppsView"), apps)
    }
}
