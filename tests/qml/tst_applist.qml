import QtQuick
import QtTest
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
            theme: ({ title: "Ocean", iconColor: "FFFFFF", backgroundColor: "2F6FED", isCustomTheme: false })
        }
    }
    Component {
        id: mockup
        TopHalfMockup {
            theme: ({ title: "Test", iconColor: "000000", backgroundColor: "FFFFFF" })
        }
    }

    function init() {
        Fixture.setDevice("phone", 26)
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
        compare(mock.shownApps[0].appName, "App 1")
        compare(view.list.count, data.apps)
        const rows = rowsOf(view)
        compare(rows[data.apps - 1].objectName, "appRow:App " + data.apps)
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
        const theme = { title: "Ocean", iconColor: "FFFFFF", backgroundColor: "2F6FED" }
        if (data.custom !== undefined)
            theme.isCustomTheme = data.custom
        const view = createTemporaryObject(listView, testCase, { theme: theme })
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

    // Links to screens not built yet are there but disabled.
    function test_linksWaitForTheirScreens() {
        const view = createTemporaryObject(listView, testCase)
        compare(findChild(view.list.headerItem, "addAppRow").enabled, Router.has("NewAppView"))
        compare(rowsOf(view)[0].enabled, Router.has("EditAppView"))
        compare(findChild(view.list.headerItem, "mockupLink").enabled, Router.has("WallpaperSettingsView"))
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
