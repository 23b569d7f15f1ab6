import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The settings' pages with lists and sliders: "Apps" in and out of edit mode, and
// "Symbol Size" with its slider's ends and the sample following it.
AppTestCase {
    id: testCase
    name: "SettingsPages"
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

    // Rows are divided by separators, and a card's last row has none over its rounded
    // corner; a two-line switch row keeps its padding above and below the text.
    function test_separatorsOnlyBetweenRows_data() {
        return [ { tag: "settings", screen: "SettingsView" }, { tag: "general", screen: "SettingsGeneralView" },
                 { tag: "about", screen: "AboutView" } ]
    }
    function test_separatorsOnlyBetweenRows(data) {
        const page = open(data.screen)
        const cards = findAll(page, c => c.objectName === "formCard")
        verify(cards.length > 0)
        let between = 0
        for (const card of cards) {
            const rows = card.visibleChildren
            for (let i = 0; i < rows.length; ++i) {
                const separator = findChild(rows[i], "rowSeparator")
                if (!separator)
                    continue
                compare(separator.visible, i < rows.length - 1, data.screen + " row " + i + " of " + rows.length)
                if (separator.visible)
                    ++between
            }
        }
        verify(between > 0, "no separator between rows at all")
        for (const toggle of findAll(page, c => c.objectName === "toggle")) {
            const row = toggle.parent
            const title = row.children[0]
            verify(title.y >= 10 && row.height - title.y - title.height >= 10,
                   "switch row text at " + title.y + " of " + row.height)
        }
    }

    function init() {
        Fixture.setDevice("phone", 26)
        Preferences.iconSize = 100
        Fixture.clearRecords()
    }
    function cleanup() {
        Navigation.popToRoot()
        stack.pop(null, StackView.Immediate)
    }

    // The row of app `name` and the edit-mode parts around it.
    function appRow(page, name) {
        const row = findChild(page, "appRow:" + name)
        verify(row, name)
        const slider = row.parent.parent
        return { row: row, minus: findChild(slider, "editDelete"), remove: findChild(slider.parent, "deleteAction") }
    }

    function test_editMode() {
        Fixture.setApps(3)
        const page = open("AppSettingsView")
        waitForScreenAtRest("AppSettingsView")
        compare(page.title, "Apps")
        const edit = findChild(page, "editButton")
        compare(edit.contentItem.text, "Edit")
        const first = appRow(page, "App 1")
        verify(onScreen(first.row))
        verify(!onScreen(first.minus))

        click(edit)
        compare(edit.contentItem.text, "Done")
        for (const name of ["App 1", "App 2", "App 3"])
            tryVerify(() => onScreen(appRow(page, name).minus), 3000, name + " has no delete control")
        // The row makes room for the control instead of running under it.
        tryVerify(() => first.row.mapToItem(null, 0, 0).x >= first.minus.mapToItem(null, first.minus.width, 0).x)

        click(first.minus)
        // The row slides aside and uncovers the action.
        tryVerify(() => onScreen(first.remove)
                  && first.row.mapToItem(null, first.row.width, 0).x <= first.remove.mapToItem(null, 0, 0).x + 0.5,
                  3000, "the delete action shows")
        click(first.remove)
        tryCompare(JsonLists.appList, "count", 2)
        compare(Fixture.savedAppNames(), ["App 2", "App 3"])

        click(edit)
        compare(edit.contentItem.text, "Edit")
        tryVerify(() => !onScreen(appRow(page, "App 2").minus))
    }

    // The percentage shown is the stored value rounded toward zero.
    function test_label_data() {
        return [
            { tag: "default", value: 100, text: "100%" },
            { tag: "fraction", value: 99.9, text: "99%" },
            { tag: "lower end", value: 75, text: "75%" },
            { tag: "upper end", value: 115, text: "115%" },
            { tag: "just below the end", value: 114.99, text: "114%" },
        ]
    }
    function test_label(data) {
        Preferences.iconSize = data.value
        const page = open("IconSizeView")
        compare(findChild(page, "iconSizeLabel").text, data.text)
        compare(page.title, "Symbol Size")
    }

    // How wide the symbol is across the sample's middle: pixels unlike the tile's edge.
    function glyphWidth(icon) {
        const image = grabImage(testCase.parent)
        const p = icon.mapToItem(null, 0, 0)
        const y = Math.floor(p.y + icon.height / 2)
        const tile = image.pixel(Math.floor(p.x + icon.width * 0.08), y)
        let n = 0
        for (let x = Math.ceil(p.x); x < p.x + icon.width; ++x)
            if (!Qt.colorEqual(image.pixel(x, y), tile))
                ++n
        return n
    }

    // Dragging the handle past either end stops at 75 or 115; the sample and the label
    // follow while the finger is still down.
    function test_sliderEnds_data() {
        return [
            { tag: "left end", toRight: false, value: 75, text: "75%" },
            { tag: "right end", toRight: true, value: 115, text: "115%" },
        ]
    }
    function test_sliderEnds(data) {
        const page = open("IconSizeView")
        waitForScreenAtRest("IconSizeView")
        const slider = findChild(page, "iconSizeSlider")
        const icon = findChild(page, "sampleIcon")
        tryCompare(icon, "ready", true)
        waitForRendering(icon)
        const before = glyphWidth(icon)
        verify(before > 0)

        const handle = slider.handle
        const start = handle.mapToItem(slider, handle.width / 2, handle.height / 2)
        const end = data.toRight ? slider.width + 40 : -40
        mousePress(slider, start.x, start.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(slider, start.x + (end - start.x) * step / 10, start.y)
        // Still pressed: the value, the label and the sample already follow.
        tryCompare(Preferences, "iconSize", data.value)
        compare(findChild(page, "iconSizeLabel").text, data.text)
        tryVerify(() => icon.ready && (data.toRight ? glyphWidth(icon) > before : glyphWidth(icon) < before), 3000,
                  "the sample follows the slider")
        mouseRelease(slider, end, start.y)
        compare(Preferences.iconSize, data.value)
        compare(slider.value, data.value)
    }
}
