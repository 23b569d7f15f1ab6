import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The keyboard alone, with real key events: Tab and Shift+Tab reach the controls of the
// screen on top in order and never those of a page under a cover; the focus ring shows
// where the focus is; Space and Return press; arrows turn pages; and the whole road from
// the first run to a saved theme.
AppTestCase {
    id: testCase
    name: "Keyboard"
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

    function focused() { return testCase.Window.activeFocusItem }
    function nameOf(item) { return item ? (item.Accessible.name || item.text || item.objectName) : "" }

    // Presses Tab (Shift+Tab backwards) until the control named has the focus.
    function tabTo(name, backwards) {
        const seen = []
        for (let i = 0; i < 60; ++i) {
            keyClick(Qt.Key_Tab, backwards ? Qt.ShiftModifier : Qt.NoModifier)
            const f = focused()
            if (f && nameOf(f) === name && f.visible)
                return f
            seen.push(nameOf(f))
        }
        fail("Tab did not reach " + name + "; it went " + JSON.stringify(seen.slice(0, 25)))
        return null
    }

    function ring() { return findChild(testCase.Overlay.overlay, "focusRingFrame") }

    function init() {
        Fixture.clearFavorites()
        Fixture.setApps(3)
        Fixture.setDevice("phone", 26)
        Fixture.setPhotoStatus("authorized")
        Preferences.returnAfterInstall = true
    }

    // The ring is drawn around the control Tab reached, and follows Shift+Tab back.
    function test_focusRingFollowsTab() {
        const root = createTemporaryObject(app, testCase)
        waitForRendering(root)
        const target = tabTo(qsTr("Get Started"))
        const frame = ring()
        verify(frame)
        tryVerify(() => frame.visible)
        const r = target.mapToItem(frame.parent, 0, 0, target.width, target.height)
        verify(frame.x < r.x && frame.y < r.y && frame.x + frame.width > r.x + r.width
               && frame.y + frame.height > r.y + r.height, "the ring is not around the button")
        const back = tabTo(qsTr("Settings"), true)
        verify(back)
        tryVerify(() => ring().visible)
        const r2 = back.mapToItem(frame.parent, 0, 0, back.width, back.height)
        tryVerify(() => frame.x < r2.x && frame.x + frame.width > r2.x + r2.width, 3000, "the ring did not follow")
        // The gear is round, and so is its ring.
        fuzzyCompare(frame.width, frame.height, 0.5)
        fuzzyCompare(frame.radius, frame.height / 2, 0.5)
    }

    // A cover keeps Tab inside it: the back control of the page under it is never reached.
    function test_coverKeepsTheFocus() {
        const root = createTemporaryObject(app, testCase)
        openNewUserGallery(root)
        const gallery = currentScreen()
        const below = findAll(root, c => c.objectName === "backControl")
        verify(below.length > 0)
        for (let i = 0; i < 40; ++i) {
            keyClick(Qt.Key_Tab)
            const f = focused()
            verify(f, "Tab left nothing focused")
            for (const b of below)
                verify(f !== b || !b.visible || gallery.Window.window === null, "Tab reached a control under the cover")
            let inGallery = false
            for (let p = f; p; p = p.parent)
                inGallery = inGallery || p === gallery || p === testCase.Overlay.overlay
            verify(inGallery, nameOf(f) + " is outside the cover")
        }
        keyClick(Qt.Key_Escape)
        waitForScreenAtRest("NewUserAppsView")
        Navigation.popToRoot()
    }

    // Arrow keys turn the introduction's pages; Escape goes back.
    function test_arrowsTurnPages() {
        const root = createTemporaryObject(app, testCase)
        keyClickOn(tabTo(qsTr("Get Started")), Qt.Key_Space)
        const intro = waitForScreenAtRest("IntroductionSlidesView")
        const pages = findChild(intro, "introductionPages")
        compare(intro.currentPage, 0)
        keyClick(Qt.Key_Right)
        tryCompare(intro, "currentPage", 1)
        keyClick(Qt.Key_Right)
        tryCompare(intro, "currentPage", 2)
        keyClick(Qt.Key_Right)
        compare(intro.currentPage, 2)
        keyClick(Qt.Key_Left)
        tryCompare(pages, "currentIndex", 1)
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(root, "NoThemesView") && currentScreen() && currentScreen().objectName !== "IntroductionSlidesView")
    }

    Component {
        id: grid
        AdaptiveGrid {
            width: 300
            minimumColumnWidth: 80
            model: 8
            delegate: Item {
                required property int index
                width: 80
                height: 40
                Button {
                    objectName: "cell" + parent.index
                    text: "Cell " + parent.index
                    anchors.fill: parent
                    focusPolicy: Qt.TabFocus
                }
            }
        }
    }

    // Arrows move the focus across an eagerly built grid (the icon library's and the
    // pickers'): along a row, down and up a column, and not past either end; mirrored,
    // Left goes to the next cell.
    function test_arrowsMoveInGrids_data() {
        return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }]
    }
    function test_arrowsMoveInGrids(data) {
        const g = createTemporaryObject(grid, testCase, { "LayoutMirroring.enabled": data.mirrored })
        waitForRendering(g)
        const columns = g.columns
        verify(columns >= 2 && columns < 8, "the grid has " + columns + " columns")
        tabTo("Cell 0")
        const next = data.mirrored ? Qt.Key_Left : Qt.Key_Right
        const previous = data.mirrored ? Qt.Key_Right : Qt.Key_Left
        keyClick(next)
        compare(nameOf(focused()), "Cell 1")
        verify(focused().visualFocus, "the ring would not show")
        keyClick(Qt.Key_Down)
        compare(nameOf(focused()), "Cell " + (1 + columns))
        keyClick(Qt.Key_Down)
        compare(nameOf(focused()), "Cell " + (1 + 2 * columns < 8 ? 1 + 2 * columns : 1 + columns))
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(nameOf(focused()), "Cell 1")
        keyClick(previous)
        keyClick(previous)
        compare(nameOf(focused()), "Cell 0")
    }

    // Return answers an alert with its default button, Escape with its cancel button.
    function test_alertKeys_data() {
        return [{ tag: "Return", key: Qt.Key_Return, tapped: "Delete All" },
                { tag: "Escape", key: Qt.Key_Escape, tapped: "Cancel" }]
    }
    function test_alertKeys(data) {
        const alert = createTemporaryObject(alertComponent, testCase)
        let tapped = ""
        alert.buttonTapped.connect(t => tapped = t)
        alert.open()
        tryCompare(alert, "opened", true)
        keyClick(data.key)
        compare(tapped, data.tapped)
        tryCompare(alert, "visible", false)
    }
    Component {
        id: alertComponent
        Alert {
            title: "Delete everything?"
            buttons: [{ text: "Cancel", role: "cancel" }, { text: "Delete All", role: "" }]
        }
    }

    function keyClickOn(item, key) {
        verify(item && item.activeFocus, nameOf(item) + " has no focus")
        keyClick(key)
    }

    // First run -> introduction -> gallery -> a theme -> its guide -> saved, keys only.
    function test_roadByKeyboard() {
        Fixture.setPhotoStatus("notDetermined")
        const root = createTemporaryObject(app, testCase)
        waitForRendering(root)
        keyClickOn(tabTo(qsTr("Get Started")), Qt.Key_Return)
        waitForScreenAtRest("IntroductionSlidesView")
        keyClickOn(tabTo(qsTr("Skip")), Qt.Key_Space)
        waitForScreenAtRest("NewUserAppsView")
        keyClickOn(tabTo(qsTr("Choose Theme")), Qt.Key_Return)
        const gallery = waitForScreenAtRest("GalleryView")
        // Into the first row, then along it with the arrows.
        const row = findChild(gallery, "rowTiles")
        tryVerify(() => row.count > 2)
        const first = row.itemAtIndex(0)
        keyClickOn(tabTo(first.theme.title), Qt.Key_Right)
        tryVerify(() => focused() === row.itemAtIndex(1), 3000, "Right did not move to the second tile")
        keyClick(Qt.Key_Right)
        tryVerify(() => focused() === row.itemAtIndex(2))
        keyClick(Qt.Key_Left)
        const tile = row.itemAtIndex(1)
        tryVerify(() => focused() === tile)
        const title = tile.theme.title
        keyClick(Qt.Key_Space)
        const preview = waitForScreenAtRest("DetailedThemeView")
        compare(preview.theme.title, title)
        keyClickOn(tabTo(qsTr("Next")), Qt.Key_Return)
        const guide = waitForScreenAtRest("SaveShortcutView")
        const prompt = findChild(guide, "photoAccessPrompt")
        tryCompare(prompt, "opened", true)
        keyClickOn(tabTo(findChild(prompt.contentItem, "allowButton").text), Qt.Key_Space)
        tryCompare(prompt, "visible", false)
        keyClickOn(tabTo(findChild(guide, "saveButton").text), Qt.Key_Return)
        tryCompare(Exporter, "busy", false, 10000)
        compare(Fixture.addedPictures().length, 3)
        compare(JsonLists.favoritesList.count, 1)
        compare(JsonLists.favoritesList.get(0).title, title)
        Navigation.popToRoot()
    }
}
