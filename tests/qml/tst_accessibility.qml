import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import Lumora.Catalog
import "support"

// What a screen reader and the keyboard find on every screen, read through Qt's
// accessibility interfaces: each control a user acts on has a name, a control's role
// says what it is, and Tab reaches it. The root views are read in the window as the
// app shows them, every other screen standing alone as the router makes it.
AppTestCase {
    id: testCase
    name: "Accessibility"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {
        id: registry
    }

    Component {
        id: app
        ContentView {
            width: 393
            height: 852
        }
    }

    function nodesOf(item, role) {
        return withRole(Fixture.accessibleNodes(item), role)
    }
    function withRole(nodes, role) {
        return nodes.filter(n => n.role === role)
    }

    function test_everyScreen_data() {
        return Object.keys(registry.screens).sort().map(n => ({ tag: n, name: n }))
    }
    function test_everyScreen(data) {
        Fixture.setApps(3)
        const comp = Router.component(data.name)
        const screen = createTemporaryObject(comp, testCase,
                                             Object.assign({ width: 393, height: 852 }, SelfTestFixtures.propertiesFor(data.name)))
        verify(screen, data.name)
        // Lists fill their delegates over a few frames.
        waitForRendering(screen)
        wait(50)
        compare(Fixture.accessibilityFaults(screen), [])
    }

    // The first run, and My Themes with two themes installed, as the window shows them.
    function test_rootViews_data() {
        return [{ tag: "first run", themes: 0, view: "NoThemesView", named: ["Get Started", "Settings"] },
                { tag: "my themes", themes: 2, view: "MyThemesGalleryView", named: ["Add Theme", "Filter", "Settings"] }]
    }
    function test_rootViews(data) {
        Fixture.clearFavorites()
        for (let i = 0; i < data.themes; ++i)
            JsonLists.recordInstalledTheme(Catalog.model("FeaturedThemes").get(i))
        const root = createTemporaryObject(app, testCase)
        tryVerify(() => findChild(root, data.view) !== null)
        waitForRendering(root)
        compare(Fixture.accessibilityFaults(root), [])
        const names = Fixture.accessibleNodes(root).map(n => n.name)
        for (const n of data.named)
            verify(names.includes(n), n + " among " + JSON.stringify(names))
        Fixture.clearFavorites()
    }

    // The gallery: a heading per section and each tile by its theme's title.
    function test_galleryNamesItsThemes() {
        const comp = Router.component("GalleryView")
        const gallery = createTemporaryObject(comp, testCase, { width: 393, height: 852 })
        waitForRendering(gallery)
        const rows = findAll(gallery, c => c.objectName === "rowTiles")
        verify(rows.length > 0)
        tryVerify(() => rows[0].count > 0)
        const headings = nodesOf(gallery, "Heading").map(n => n.name)
        verify(headings.length >= 2, JSON.stringify(headings))
        const first = rows[0].itemAtIndex(0)
        const tiles = nodesOf(gallery, "Button").filter(n => n.description === qsTr("theme"))
        verify(tiles.length > 0)
        verify(tiles.map(n => n.name).includes(first.theme.title), first.theme.title)
    }

    Component { id: prominent; ProminentButton { text: "Go" } }
    Component { id: disabledLink; FlatLinkStyle { text: "Later"; enabled: false } }
    Component { id: toggle; AppSwitch { text: "Sounds" } }
    Component { id: checkableHaptic; HapticButtonStyle { text: "Pin"; checkable: true } }
    Component { id: spy; SignalSpy {} }

    // A screen reader's first action (what AT-SPI's "Press" or "Toggle" does) clicks the
    // control as a user would: clicked once, a checkable control checked and told so, and
    // a disabled one left alone.
    function test_actionsClick_data() {
        return [{ tag: "button", comp: prominent, action: "Press", clicks: 1, checked: false },
                { tag: "disabled", comp: disabledLink, action: "Press", clicks: 0, checked: false },
                { tag: "switch", comp: toggle, action: "Toggle", clicks: 1, checked: true },
                { tag: "checkable button", comp: checkableHaptic, action: "Toggle", clicks: 1, checked: true }]
    }
    function test_actionsClick(data) {
        const control = createTemporaryObject(data.comp, testCase, { width: 80, height: 40 })
        waitForRendering(control)
        const clicked = createTemporaryObject(spy, testCase, { target: control, signalName: "clicked" })
        const actions = Fixture.accessibleActions(control)
        compare(actions[0], data.action, JSON.stringify(actions))
        compare(actions.includes("Toggle"), data.checked, "only a checkable control toggles")
        verify(Fixture.accessibleAct(control, actions[0]))
        compare(clicked.count, data.clicks)
        compare(control.checked, data.checked)
        verify(!control.pressed, "left pressed")
        // Again: a checkable control goes back, a button clicks once more.
        verify(Fixture.accessibleAct(control, actions[0]))
        compare(clicked.count, 2 * data.clicks)
        compare(control.checked, false)
    }

    // A switch in a settings row, toggled by a screen reader, writes its setting (Qt's own
    // toggle would only move the switch).
    function test_settingSwitchWritesItsSetting() {
        Preferences.compactGallery = false
        const screen = createTemporaryObject(Router.component("SettingsGeneralView"), testCase,
                                             { width: 393, height: 852 })
        waitForRendering(screen)
        const row = findChild(screen, "compactGalleryToggle")
        verify(row)
        const control = findChild(row, "toggle")
        verify(Fixture.accessibleAct(control, "Toggle"))
        compare(Preferences.compactGallery, true)
        verify(control.checked)
        verify(Fixture.accessibleAct(control, "Toggle"))
        compare(Preferences.compactGallery, false)
        verify(!control.checked)
    }
}
