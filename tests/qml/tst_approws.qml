import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The app rows on every screen that lists the apps, reached and driven by clicks: outside
// edit mode a row is a link (its chevron, no grip) and opens the app, and a press held on
// it lifts it to be dragged elsewhere; Alt+Up / Alt+Down move the focused one. In
// Settings → Apps "Edit" swaps the chevrons for grips that move the apps, and the rows
// stop opening.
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
        return { link: link, editable: editable, grip: findChild(editable, "moveGrip"),
                 chevron: findChild(link.background, "disclosureChevron"), list: editable.parent.parent }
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

    function openPreview() {
        JsonLists.recordInstalledTheme(Catalog.model("FeaturedThemes").get(0))
        createTemporaryObject(app, testCase)
        waitForScreenAtRest("MyThemesGalleryView")
        Navigation.pushThemeDetail(Catalog.model("FeaturedThemes").get(1))
        return waitForScreenAtRest("DetailedThemeView")
    }
    function openNewUserApps() {
        const root = createTemporaryObject(app, testCase)
        clickNamed(root, "NoFavoritesButton")
        clickNamed(waitForScreenAtRest("IntroductionSlidesView"), "skipButton")
        return waitForScreenAtRest("NewUserAppsView")
    }
    // The middle of the app's row, in the test's coordinates.
    function middleOf(name) {
        const link = rowOf(name).link
        tryVerify(() => onScreen(link), 3000, name + " on screen")
        return link.mapToItem(testCase, link.width / 2, link.height / 2)
    }
    // Presses the row and waits, without moving, until it lifts.
    function holdRow(name) {
        const row = rowOf(name)
        const p = middleOf(name)
        mousePress(testCase, p.x, p.y)
        verify(!row.editable.moving, name + " is not lifted by the press alone")
        tryVerify(() => row.editable.moving, 3000, name + " lifts while held")
        verify(findChild(row.editable, "liftShadow").visible, name + " casts its shadow while held")
        return p
    }
    function moveInSteps(from, dy) {
        for (let i = 1; i <= 10; ++i)
            mouseMove(testCase, from.x, from.y + dy * i / 10)
    }

    function test_previewRowsAreLinks() {
        openPreview()
        expectRows(false, "the preview")
        expectRowOpens("DetailedThemeView")
    }

    function test_newUserAppsRowsAreLinks() {
        openNewUserApps()
        expectRows(false, "the new-user apps")
        expectRowOpens("NewUserAppsView")
    }

    // Held still, a row lifts; dragged, it moves (the others make room) and the file
    // follows; released where it was, it stays and opens nothing.
    function test_holdAndDragReorders_data() {
        return [ { tag: "preview, last to the top", screen: "preview", from: "App 3", steps: -2, order: ["App 3", "App 1", "App 2"] },
                 { tag: "preview, first down one", screen: "preview", from: "App 1", steps: 1, order: ["App 2", "App 1", "App 3"] },
                 { tag: "preview, first to the end", screen: "preview", from: "App 1", steps: 5, order: ["App 2", "App 3", "App 1"] },
                 { tag: "preview, held and let go", screen: "preview", from: "App 2", steps: 0, order: ["App 1", "App 2", "App 3"] },
                 { tag: "new-user apps, middle up one", screen: "newUser", from: "App 2", steps: -1, order: ["App 2", "App 1", "App 3"] } ]
    }
    function test_holdAndDragReorders(data) {
        const page = data.screen === "preview" ? openPreview() : openNewUserApps()
        const row = rowOf(data.from)
        const from = holdRow(data.from)
        const dy = data.steps * row.link.height
        moveInSteps(from, dy)
        if (data.steps === -2) {
            // The row passed over makes room under the one carried.
            const passed = rowOf("App 1").editable
            tryVerify(() => findChild(passed, "rowSlider").y > 0, 3000, "App 1 steps aside")
        }
        mouseRelease(testCase, from.x, from.y + dy)
        compare(names(), data.order)
        compare(Fixture.savedAppNames(), data.order)
        tryVerify(() => !row.editable.moving, 3000, "the row settles")
        wait(50)
        compare(currentScreen(), page, "a held row opens nothing when let go")
        // Rows stay links afterwards.
        expectRowOpens(page.objectName)
    }

    // A move before the hold is a scroll: the list moves, the apps do not.
    function test_quickDragScrolls() {
        Fixture.setApps(12)
        openPreview()
        const row = rowOf("App 2")
        const list = row.list
        const before = list.contentY
        const from = middleOf("App 2")
        mousePress(testCase, from.x, from.y)
        moveInSteps(from, -200)
        verify(!row.editable.moving, "a moving press does not lift the row")
        mouseRelease(testCase, from.x, from.y - 200)
        verify(list.contentY > before + 50, "the list scrolled: " + before + " to " + list.contentY)
        tryVerify(() => !list.moving, 3000, "the scroll stops")
        const order = []
        for (let i = 1; i <= 12; ++i)
            order.push("App " + i)
        compare(names(), order)
        compare(currentScreen().objectName, "DetailedThemeView")
        // And after the scroll a press held still on a row still lifts it.
        holdRow("App 5")
        mouseRelease(testCase, middleOf("App 5").x, middleOf("App 5").y)
        compare(names(), order)
    }

    // Alt+Down and Alt+Up move the focused app one place, saved, and the focus stays on it;
    // the ends hold and a plain arrow moves no app.
    function test_altArrowsMoveFocusedApp() {
        openPreview()
        const link = rowOf("App 1").link
        link.forceActiveFocus(Qt.TabFocusReason)
        verify(link.activeFocus)
        keyClick(Qt.Key_Down, Qt.AltModifier)
        compare(names(), ["App 2", "App 1", "App 3"])
        compare(Fixture.savedAppNames(), ["App 2", "App 1", "App 3"])
        verify(link.activeFocus, "the moved app keeps the focus")
        keyClick(Qt.Key_Down, Qt.AltModifier)
        keyClick(Qt.Key_Down, Qt.AltModifier)
        compare(names(), ["App 2", "App 3", "App 1"])
        verify(link.activeFocus, "the focus stays at the end")
        keyClick(Qt.Key_Up, Qt.AltModifier)
        compare(names(), ["App 2", "App 1", "App 3"])
        compare(Fixture.savedAppNames(), ["App 2", "App 1", "App 3"])
        keyClick(Qt.Key_Up)
        compare(names(), ["App 2", "App 1", "App 3"])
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
