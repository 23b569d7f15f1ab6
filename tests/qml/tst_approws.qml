import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The app rows on every screen that lists the apps, reached and driven by clicks: outside
// edit mode a row is a link (its chevron, no grip) and opens the app; in Settings → Apps
// "Edit" swaps the chevrons for grips that move the apps, and the rows stop opening.
AppTestCase {
    id: testCase
    name: "AppRows"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    Component {
        id: app
        ContentView {
            width: testCase.width // qmllint disable unqualified
            height: testCase.height // qmllint disable unqualified
        }
    }

    function init() {
        Fixture.clearFavorites()
        Fixture.clearRecords()
        Fixture.setApps(3)
        Fixture.setDevice("phone", 26)
        Preferences.hideMockupPreview = false
        Preferences.hasShownVireoPromotion = true
    }
    function cleanup() {
        Navigation.popToRoot()
    }

    function names() {
        const out = []
        for (let i = 0; i < JsonLists.appList.count; ++i)
            out.push(JsonLists.appList.get(i).appName)
        return out
    }
    // The link of the app's row, its grip and its chevron, on the screen on top.
    function rowOf(name) {
        const page = currentScreen()
        let link = null
        tryVerify(() => (link = findChild(page, "appRow:" + name)) !== null, 3000, name + " has a row")
        // The link sits in the editable row's content, in its slider.
        const editable = link.parent.parent.parent
        return { link: link, grip: findChild(editable, "moveGrip"), chevron: findChild(link.background, "disclosureChevron") }
    }
    // Outside edit mode every row shows its chevron and no grip; in it, the other way round.
    function expectRows(editing, where) {
        for (const name of names()) {
            const row = rowOf(name)
            tryVerify(() => row.grip.visible === editing, 3000, name + "'s grip on " + where)
            compare(row.chevron.visible, !editing, name + "'s chevron on " + where)
            compare(row.link.enabled, !editing, name + "'s link on " + where)
        }
        const first = rowOf(names()[0])
        verify(onScreen(editing ? first.grip : first.chevron), where)
    }
    // A click on a row opens the app's screen; back returns to `screen`, rows unchanged.
    function expectRowOpens(screen) {
        click(rowOf("App 2").link)
        compare(waitForScreenAtRest("EditAppView").customApp.appName, "App 2")
        clickNamed(currentScreen(), "backControl")
        waitForScreenAtRest(screen)
        expectRows(false, screen + " after going back")
    }

    function test_previewRowsAreLinks() {
        JsonLists.recordInstalledTheme(Catalog.model("FeaturedThemes").get(0))
        createTemporaryObject(app, testCase)
        waitForScreenAtRest("MyThemesGalleryView")
        Navigation.pushThemeDetail(Catalog.model("FeaturedThemes").get(1))
        waitForScreenAtRest("DetailedThemeView")
        expectRows(false, "the preview")
        expectRowOpens("DetailedThemeView")
    }

    function test_newUserAppsRowsAreLinks() {
        const root = createTemporaryObject(app, testCase)
        clickNamed(root, "NoFavoritesButton")
        clickNamed(waitForScreenAtRest("IntroductionSlidesView"), "skipButton")
        waitForScreenAtRest("NewUserAppsView")
        expectRows(false, "the new-user apps")
        expectRowOpens("NewUserAppsView")
    }

    // Dragged by its grip in edit mode, an app moves (counted before the move) and the
    // file follows; "Done" brings the links back, and the page opened again is not editing.
    function test_settingsAppsEditMode_data() {
        return [ { tag: "last to the top", from: "App 3", steps: -2, order: ["App 3", "App 1", "App 2"] },
                 { tag: "first down one", from: "App 1", steps: 1, order: ["App 2", "App 1", "App 3"] } ]
    }
    function test_settingsAppsEditMode(data) {
        const root = createTemporaryObject(app, testCase)
        clickNamed(root, "settingsLink")
        clickNamed(waitForScreenAtRest("SettingsView"), "appsRow")
        let page = waitForScreenAtRest("AppSettingsView")
        expectRows(false, "Apps")
        expectRowOpens("AppSettingsView")

        clickNamed(page, "editButton")
        expectRows(true, "Apps in edit mode")
        // A click on a row in edit mode opens nothing.
        mouseClick(rowOf("App 2").link)
        wait(50)
        compare(currentScreen(), page)

        const row = rowOf(data.from)
        const from = row.grip.mapToItem(testCase, row.grip.width / 2, row.grip.height / 2)
        const dy = data.steps * row.link.height
        mousePress(testCase, from.x, from.y)
        for (let i = 1; i <= 10; ++i)
            mouseMove(testCase, from.x, from.y + dy * i / 10)
        mouseRelease(testCase, from.x, from.y + dy)
        compare(names(), data.order)
        compare(Fixture.savedAppNames(), data.order)
        expectRows(true, "Apps after the move")

        clickNamed(page, "editButton")
        expectRows(false, "Apps after Done")
        expectRowOpens("AppSettingsView")

        clickNamed(page, "backControl")
        clickNamed(waitForScreenAtRest("SettingsView"), "appsRow")
        page = waitForScreenAtRest("AppSettingsView")
        expectRows(false, "Apps opened again")
        compare(names(), data.order)
    }
}
