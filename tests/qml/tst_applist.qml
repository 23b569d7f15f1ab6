import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Previews

// The app list and the mock home screen: when the mock shows, how many apps it holds,
// the spacer after long lists, the remix link, test mode and the wallpaper file.
TestCase {
    id: testCase
    name: "AppList"
    when: windowShown
    // Screens made here are parented to the test case, so it must be shown.
    visible: true
    width: 393
    height: 852

    Component {
        id: listView
        AppListView {
            width: 393
            height: 852
            themePreview: true
            showMockup: true
            theme: Fixture.theme({ title: "Ocean", iconColor: "FFFFFF", backgroundColor: "2F6FED", isCustomTheme: false })
        }
    }
    Component {
        id: remixHost
        Item {
            property alias stack: stack
            property alias link: link
            width: 393
            height: 852
            NavigationStack {
                id: stack
                anchors.fill: parent
                navigation: Navigation
                initialItem: Item {}
            }
            RemixLink {
                id: link
                x: 320
                y: 8
                theme: Fixture.theme({ title: "Ocean", iconColor: "FFFFFF", backgroundColor: "2F6FED", isCustomTheme: false })
            }
        }
    }
    Component {
        id: mockup
        TopHalfMockup {
            theme: Fixture.theme({ title: "Test", iconColor: "000000", backgroundColor: "FFFFFF" })
        }
    }

    function init() {
        Fixture.setDevice("phone", 26)
        Fixture.setAppearance("light")
        Preferences.hideMockupPreview = false
        Fixture.setApps(3)
    }

    function rowsOf(view) {
        const rows = []
        for (let i = 0; i < view.list.count; ++i) {
            view.list.positionViewAtIndex(i, ListView.Contain)
            rows.push(view.list.itemAtIndex(i))
        }
        return rows
    }

    function test_mockShowRule_data() {
        return [
            { tag: "phone with apps", apps: 3, device: "phone", hide: false, show: true, mock: true },
            { tag: "no apps", apps: 0, device: "phone", hide: false, show: true, mock: false },
            { tag: "hidden in settings", apps: 3, device: "phone", hide: true, show: true, mock: false },
            { tag: "tablet", apps: 3, device: "tablet", hide: false, show: true, mock: false },
            { tag: "not asked for", apps: 3, device: "phone", hide: false, show: false, mock: false },
        ]
    }

    function test_mockShowRule(data) {
        Fixture.setApps(data.apps)
        Fixture.setDevice(data.device, 26)
        Preferences.hideMockupPreview = data.hide
        const view = createTemporaryObject(listView, testCase, { showMockup: data.show })
        compare(view.list.showsMock, data.mock)
        const section = findChild(view.list.headerItem, "mockupSection")
        compare(section.visible, data.mock)
        // The rows are the same either way: the add row, then one per app.
        verify(findChild(view.list.headerItem, "addAppRow").visible)
        compare(view.list.count, data.apps)
    }

    function test_longListShowsElevenOnTheMockAndASpacer_data() {
        return [ { tag: "12 apps", apps: 12, tiles: 11, spacer: 80 },
                 { tag: "4 apps", apps: 4, tiles: 4, spacer: 80 },
                 { tag: "3 apps", apps: 3, tiles: 3, spacer: 0 } ]
    }

    function test_longListShowsElevenOnTheMockAndASpacer(data) {
        Fixture.setApps(data.apps)
        const view = createTemporaryObject(listView, testCase)
        const mock = findChild(view.list.headerItem, "topHalfMockup")
        compare(mock.shownCount, data.tiles)
        compare(findChild(mock, "mockupTile").iconName, "phone.fill") // App 1's icon comes first
        compare(view.list.count, data.apps)
        const rows = rowsOf(view)
        verify(findChild(rows[data.apps - 1], "appRow:App " + data.apps))
        compare(view.list.footerItem.height, data.spacer)
        // Four columns of 52 points on the 232-point icon area: 4, 4, 3.
        compare(mock.columns, 4)
    }

    function test_remixLink_data() {
        return [
            { tag: "catalogue theme", custom: false, apps: 3, shown: true },
            { tag: "custom theme", custom: true, apps: 3, shown: false },
            { tag: "flag absent", custom: undefined, apps: 3, shown: false },
            { tag: "no apps", custom: false, apps: 0, shown: false },
        ]
    }

    function test_remixLink(data) {
        Fixture.setApps(data.apps)
        const fields = { title: "Ocean", iconColor: "FFFFFF", backgroundColor: "2F6FED" }
        if (data.custom !== undefined)
            fields.isCustomTheme = data.custom
        const view = createTemporaryObject(listView, testCase, { theme: Fixture.theme(fields) })
        compare(view.showsRemix, data.shown)
    }

    // The rows show the app in the theme, or neutral.
    function test_rowTiles_data() {
        return [ { tag: "themed", themed: true }, { tag: "neutral", themed: false } ]
    }

    function test_rowTiles(data) {
        const view = createTemporaryObject(listView, testCase, { themePreview: data.themed })
        const row = rowsOf(view)[0]
        compare(findChild(row, "themedTile").visible, data.themed)
        compare(findChild(row, "neutralTile").visible, !data.themed)
        compare(findChild(row, "appRowName").text, "App 1")
        const tile = findChild(row, data.themed ? "themedTile" : "neutralTile")
        compare(tile.size, 65)
        compare(tile.glyphSize, 36)
    }

    // The remix link waits for the editor's screen: dimmed and deaf to clicks without
    // it, opening the editor once it is registered.
    function test_remixWaitsForTheEditor_data() {
        return [
            { tag: "glass, no editor", os: 26, editor: false },
            { tag: "glass, editor", os: 26, editor: true },
            { tag: "borderless, no editor", os: 17.4, editor: false },
            { tag: "borderless, editor", os: 17.4, editor: true },
        ]
    }

    function test_remixWaitsForTheEditor(data) {
        const screens = Router.screens
        Fixture.setDevice("phone", data.os)
        const host = createTemporaryObject(remixHost, testCase)
        const link = host.link
        if (data.editor)
            Router.register("CustomThemeView", Qt.createComponent("data/StubScreen.qml"))
        try {
            verify(link.visible)
            compare(link.enabled, data.editor)
            // Dimmed as a whole, so the glass capsule does not look ready either.
            if (data.editor)
                compare(link.opacity, 1)
            else
                verify(link.opacity < 0.5)
            mouseClick(link)
            tryCompare(host.stack, "busy", false)
            compare(host.stack.depth, data.editor ? 2 : 1)
            if (data.editor) {
                compare(host.stack.currentItem.startingTheme.title, "Ocean")
                verify(host.stack.currentItem.remixing)
            }
        } finally {
            Router.screens = screens
        }
        // Registered late, the link comes alive without being rebuilt.
        if (!data.editor) {
            Router.register("CustomThemeView", Qt.createComponent("data/StubScreen.qml"))
            compare(link.enabled, true)
            compare(link.opacity, 1)
            Router.screens = screens
            compare(link.enabled, false)
        }
    }

    // "Add App to Theme..." sits beside its square where an app's name sits beside its
    // tile, whatever the width of the list.
    function test_addLabelFollowsTheSquare_data() {
        return [
            { tag: "phone", device: "phone", width: 393 },
            { tag: "tablet", device: "tablet", width: 820 },
        ]
    }

    function test_addLabelFollowsTheSquare(data) {
        Fixture.setDevice(data.device, 26)
        const view = createTemporaryObject(listView, testCase, { width: data.width })
        const addRow = findChild(view.list.headerItem, "addAppRow")
        const tile = findChild(addRow, "addAppTile")
        const label = findChild(addRow, "addAppLabel")
        verify(tile && label)
        const tileRight = tile.mapToItem(view, tile.width, 0).x
        const labelText = label.mapToItem(view, label.leftPadding, 0).x
        const name = findChild(rowsOf(view)[0], "appRowName")
        const nameText = name.mapToItem(view, name.leftPadding, 0).x
        compare(labelText, nameText)
        compare(labelText, tileRight + Style.spacing + Style.margin)
        // And a click on it opens the new-app screen when that is there.
        compare(addRow.enabled, Router.has("NewAppView"))
    }

    // In edit mode, a row dragged by its grip is lifted: opaque, above the others, which step aside
    // to show where it will land; let go, everything settles and the list is saved.
    function test_draggedRowIsLiftedAndTheOthersMakeRoom_data() {
        return [
            { tag: "first down one, light", appearance: "light", row: 0, steps: 1, room: [0, -1, 0],
              order: ["App 2", "App 1", "App 3"] },
            { tag: "first down one, dark", appearance: "dark", row: 0, steps: 1, room: [0, -1, 0],
              order: ["App 2", "App 1", "App 3"] },
            { tag: "last to the top", appearance: "light", row: 2, steps: -2, room: [1, 1, 0],
              order: ["App 3", "App 1", "App 2"] },
        ]
    }

    function test_draggedRowIsLiftedAndTheOthersMakeRoom(data) {
        Fixture.setAppearance(data.appearance)
        const view = createTemporaryObject(listView, testCase, { showMockup: false })
        view.list.editing = true
        const rows = rowsOf(view)
        const dragged = rows[data.row]
        const h = dragged.height
        const restY = rows.map(r => findChild(r, "appRowName").mapToItem(view, 0, 0).y)
        const grip = findChild(dragged, "moveGrip")
        const from = grip.mapToItem(view, grip.width / 2, grip.height / 2)
        const dy = data.steps * h
        mousePress(view, from.x, from.y)
        for (let i = 1; i <= 10; ++i)
            mouseMove(view, from.x, from.y + dy * i / 10)
        verify(dragged.moving)
        // Opaque, in a surface colour of this appearance, under the whole row.
        const lift = findChild(dragged, "liftBackground")
        verify(lift.visible)
        compare(lift.color.a, 1)
        compare(lift.width, dragged.width)
        compare(lift.height, h)
        verify(data.appearance === "dark" ? lift.color.hslLightness < 0.2 : lift.color.hslLightness > 0.9)
        // Above every other row, and following the pointer.
        for (let i = 0; i < rows.length; ++i)
            if (i !== data.row)
                verify(dragged.z > rows[i].z, "row " + i + " is not below the dragged row")
        const draggedName = findChild(dragged, "appRowName")
        fuzzyCompare(draggedName.mapToItem(view, 0, 0).y, restY[data.row] + dy, 1)
        // The others step aside by one row each, once their animation ends.
        for (let i = 0; i < rows.length; ++i) {
            if (i === data.row)
                continue
            const name = findChild(rows[i], "appRowName")
            tryVerify(() => Math.abs(name.mapToItem(view, 0, 0).y - (restY[i] + data.room[i] * h)) < 0.5,
                      1000, "row " + i + " did not make room")
        }
        mouseRelease(view, from.x, from.y + dy)
        compare(names(), data.order)
        compare(Fixture.savedAppNames(), data.order)
        // Settled at once: each app's name sits at its new place, none left lifted or
        // offset.
        const after = rowsOf(view)
        for (let i = 0; i < after.length; ++i) {
            compare(findChild(after[i], "rowSlider").y, 0)
            verify(!findChild(after[i], "liftBackground").visible)
            compare(findChild(after[i], "appRowName").text, data.order[i])
            fuzzyCompare(findChild(after[i], "appRowName").mapToItem(view, 0, 0).y, restY[i], 0.5)
        }
    }

    // Links to screens not built yet are there but disabled.
    function test_linksWaitForTheirScreens() {
        const view = createTemporaryObject(listView, testCase)
        compare(findChild(view.list.headerItem, "addAppRow").enabled, Router.has("NewAppView"))
        compare(findChild(rowsOf(view)[0], "appRow:App 1").enabled, Router.has("EditAppView"))
        compare(findChild(view.list.headerItem, "mockupLink").enabled, Router.has("WallpaperSettingsView"))
    }

    function names() {
        const out = []
        for (let i = 0; i < JsonLists.appList.count; ++i)
            out.push(JsonLists.appList.get(i).appName)
        return out
    }

    // A long swipe on a row deletes that app, and the saved list follows.
    function test_swipeDeletesItsApp_data() {
        return [ { tag: "first", row: 0, left: ["App 2", "App 3"] },
                 { tag: "last", row: 2, left: ["App 1", "App 2"] } ]
    }

    function test_swipeDeletesItsApp(data) {
        const view = createTemporaryObject(listView, testCase, { showMockup: false })
        const row = rowsOf(view)[data.row]
        const y = row.height / 2
        mousePress(row, 300, y)
        for (let i = 1; i <= 10; ++i)
            mouseMove(row, 300 - 30 * i, y)
        mouseRelease(row, 0, y)
        compare(names(), data.left)
        tryCompare(view.list, "count", 2)
        compare(Fixture.savedAppNames(), data.left)
    }

    // In edit mode, dragging a row by its grip moves its app, counted before the move, in the file too.
    function test_gripMovesItsApp_data() {
        return [ { tag: "first down one", row: 0, steps: 1, order: ["App 2", "App 1", "App 3"] },
                 { tag: "last to the top", row: 2, steps: -2, order: ["App 3", "App 1", "App 2"] } ]
    }

    function test_gripMovesItsApp(data) {
        const view = createTemporaryObject(listView, testCase, { showMockup: false })
        view.list.editing = true
        const row = rowsOf(view)[data.row]
        const grip = findChild(row, "moveGrip")
        verify(grip.visible)
        const from = grip.mapToItem(view, grip.width / 2, grip.height / 2)
        const dy = data.steps * row.height
        mousePress(view, from.x, from.y)
        for (let i = 1; i <= 10; ++i)
            mouseMove(view, from.x, from.y + dy * i / 10)
        mouseRelease(view, from.x, from.y + dy)
        compare(names(), data.order)
        compare(Fixture.savedAppNames(), data.order)
        compare(view.list.contentY, view.list.originY)
    }

    // The wallpaper stays inside the outline's screen (nothing above or beside the
    // bezel, in either appearance), and the first row of apps starts below the island.
    function test_mockupKeepsInsideItsOutline_data() {
        return [ { tag: "light", appearance: "light" }, { tag: "dark", appearance: "dark" } ]
    }
    function test_mockupKeepsInsideItsOutline(data) {
        Fixture.setAppearance(data.appearance)
        Fixture.setApps(4)
        const m = createTemporaryObject(mockup, testCase)
        waitForRendering(m)
        const shot = grabImage(m)
        const wallpaper = findChild(m, "mockupWallpaper")
        wallpaper.visible = false
        waitForRendering(m)
        const bare = grabImage(m)
        wallpaper.visible = true
        // Above the body's top edge, on the bezel and beside it, the wallpaper adds nothing.
        for (const p of [[150, 1], [40, 3], [260, 3], [150, 8], [2, 200], [12, 200], [297, 200], [288, 200]])
            verify(Qt.colorEqual(shot.pixel(p[0], p[1]), bare.pixel(p[0], p[1])), "wallpaper drawn at " + p)
        // Inside the screen it shows.
        verify(!Qt.colorEqual(shot.pixel(25, 200), bare.pixel(25, 200)), "no wallpaper inside the screen")
        const grid = findChild(m, "mockupGrid")
        verify(grid.y >= m.islandBottom, "first row at " + grid.y)
        const apps = findChild(m, "mockupApps")
        compare(apps.count, 4)
        for (let i = 0; i < apps.count; ++i)
            verify(apps.itemAt(i).mapToItem(m, 0, 0).y >= m.islandBottom, "app " + i + " under the island")
        Fixture.setAppearance("light")
    }

    function test_testModeShowsElevenSquares() {
        Fixture.setApps(2)
        const m = createTemporaryObject(mockup, testCase, { testMode: true })
        compare(m.shownCount, 11)
        compare(m.width, 300)
        compare(m.height, 235)
    }

    // The wallpaper file is read at every drawing; without one, the placeholder shows.
    function test_wallpaperFile() {
        const m = createTemporaryObject(mockup, testCase)
        const wallpaper = findChild(m, "mockupWallpaper")
        wait(50)
        compare(wallpaper.showsFile, false)
        const shot = grabImage(m)
        const file = DataLocation.documentsDir + "/customWallpaper.jpg"
        shot.save(file)
        Preferences.customWallpaper = "customWallpaper"
        tryCompare(wallpaper, "showsFile", true)
        Preferences.customWallpaper = ""
    }
}
