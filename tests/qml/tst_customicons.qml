import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Common
import Lumora.Apps
import Lumora.Testing
import "support"

// The custom icons row: importing pictures through the picker (good, opaque and hostile
// ones), the alerts, picking a tile and deleting one by holding it.
Item {
    width: 393
    height: 852

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    IconSelection {
        id: chosen
    }

    Component {
        id: rowPage
        Page {
            property alias row: row
            CustomImageView {
                id: row
                objectName: "customIcons"
                width: parent.width
                selection: chosen // qmllint disable unqualified
            }
        }
    }

    AppTestCase {
        id: testCase
        name: "CustomIcons"

        property var row: null

        function init() {
            chosen.selectedIcon = ""
            chosen.isSystemIconSelected = true
            stack.push(rowPage, {}, StackView.Immediate)
            // Read by name: the linter does not know the value's own type.
            const rowKey = "row"
            testCase.row = stack.currentItem[rowKey]
            // A clean folder for every test.
            emptyCustomIcons(stack.currentItem)
        }
        function cleanup() {
            findChild(testCase.row, "customAlert").close()
            stack.pop(null, StackView.Immediate)
            Fixture.setDevice("phone", 26)
        }

        // What the picker does when the user picks a file and the sheet closes.
        function pick(file) {
            const picker = findChild(testCase.row, "imagePicker")
            picker.image = Qt.resolvedUrl("data/" + file)
            picker.closed()
            // Decoded and stored on a worker.
            tryCompare(testCase.row.viewModel, "busy", false)
        }
        function alert() { return findChild(testCase.row, "customAlert") }
        function tile(index) {
            return findChild(testCase.row, "custom:" + testCase.row.viewModel.icons[index].iconName)
        }
        function importOne() {
            pick("logo.png")
            compare(testCase.row.viewModel.icons.length, 1)
            waitForRendering(testCase.row)
            return tile(0)
        }

        function test_emptyFolderShowsOnlyTheImportButton() {
            verify(findChild(testCase.row, "importCustomIcon").visible)
            verify(!findChild(testCase.row, "addCustomIcon").visible)
            verify(!findChild(testCase.row, "customInfo").visible)
        }

        function test_import_data() {
            return [
                { tag: "transparent png", file: "logo.png", alert: "" },
                { tag: "opaque png carrying alpha", file: "opaque-rgba.png", alert: "" },
                { tag: "opaque png", file: "opaque-rgb.png", alert: "noAlpha",
                  title: "Image must be a PNG", message: "Image must have a transparent background." },
                { tag: "jpeg", file: "photo.jpg", alert: "noAlpha",
                  title: "Image must be a PNG", message: "Image must have a transparent background." },
                { tag: "huge declared size", file: "huge-declared.png", alert: "refused",
                  title: "Image can't be imported", message: "The picture is too large to import." },
                { tag: "truncated", file: "truncated.png", alert: "refused",
                  title: "Image can't be imported", message: "The picture is damaged or incomplete." },
                { tag: "not a picture", file: "not-a-picture.png", alert: "refused",
                  title: "Image can't be imported", message: "Only PNG and JPEG pictures can be imported." },
            ]
        }
        function test_import(data) {
            pick(data.file)
            const store = testCase.row.viewModel
            compare(store.icons.length, data.alert === "" ? 1 : 0)
            compare(testCase.row.inputImage.toString(), "")
            if (data.alert === "") {
                verify(!alert().visible)
                // Stored under a new name, shown as a tile, and not chosen by itself.
                verify(/^[0-9A-F-]{36}\.png$/.test(store.icons[0].iconName))
                compare(store.icons[0].displayName, store.icons[0].iconName.replace(".png", ""))
                verify(findChild(testCase.row, "addCustomIcon").visible)
                verify(!findChild(testCase.row, "importCustomIcon").visible)
                compare(chosen.selectedIcon, "")
                return
            }
            tryCompare(alert(), "opened", true)
            compare(testCase.row.alertType, data.alert)
            compare(alert().title, data.title)
            compare(alertMessage(alert()).text, data.message)
            verify(findChild(testCase.row, "importCustomIcon").visible)
            // One button, the shared alert's look.
            compare(alert().buttons.length, 1)
            verify(Qt.colorEqual(alert().background.color, Style.alertBackground))
            click(alertButton(alert(), "OK"))
            tryCompare(alert(), "visible", false)
            compare(testCase.row.showingAnyAlert, false)
        }

        function test_cancelledPickerChangesNothing() {
            findChild(testCase.row, "imagePicker").closed()
            compare(testCase.row.viewModel.icons.length, 0)
            verify(!alert().visible)
        }

        function test_infoAlert() {
            importOne()
            mouseClick(findChild(testCase.row, "customInfo"))
            tryCompare(alert(), "opened", true)
            compare(alert().title, "Custom Icons")
            compare(alertMessage(alert()).text,
                    "Import a png image with a transparent background from your photo library using the plus button. Hold down on icons to delete")
            verify(onScreen(alertButton(alert(), "OK")))
            verify(!alertButton(alert(), "Delete"))
            click(alertButton(alert(), "OK"))
            waitGone(alert())
            compare(testCase.row.viewModel.icons.length, 1)
        }

        // The header's information and add buttons are drawn in the accent, like the icons
        // under them, on every system version: the bars of version 26 draw their symbols in
        // the label colour, but this row is no bar. The background picker's row is the same
        // control (tst_editorpickers).
        function test_headerSymbolsInTheAccent_data() {
            return [ { tag: "17", os: 17 }, { tag: "26", os: 26 } ]
        }
        function test_headerSymbolsInTheAccent(data) {
            Fixture.setDevice("phone", data.os)
            importOne()
            for (const name of ["customInfo", "addCustomIcon"]) {
                const button = findChild(testCase.row, name)
                verify(onScreen(button), name)
                compare(button.symbolSize, 20)
                // The 20-point symbol, inside its 30-point button.
                const ink = darkestPixel(button, 5)
                verify(Math.abs(ink.r - Style.accent.r) < 0.1 && Math.abs(ink.g - Style.accent.g) < 0.1
                       && Math.abs(ink.b - Style.accent.b) < 0.1, name + " is drawn in " + ink)
            }
            compare(findChild(testCase.row, "customInfo").symbol, "info.circle")
        }

        function test_tapPicksTheIconAndCloses() {
            stack.push(rowPage, {}, StackView.Immediate) // so that the pick has a screen to close
            // Read by name: the linter does not know the value's own type.
            const rowKey = "row"
            testCase.row = stack.currentItem[rowKey]
            const t = importOne()
            mouseClick(t)
            compare(chosen.selectedIcon, testCase.row.viewModel.icons[0].iconName)
            compare(chosen.isSystemIconSelected, false)
            compare(stack.depth, 2)
        }

        function test_holdToDelete_data() {
            return [
                { tag: "cancel keeps it", confirm: false, left: 1 },
                { tag: "delete removes it", confirm: true, left: 0 },
            ]
        }
        function test_holdToDelete(data) {
            const t = importOne()
            chosen.selectedIcon = testCase.row.viewModel.icons[0].iconName
            // Held until the hold has asked, however long the machine takes to notice; the
            // release's delay also moves the events' clock, which the handler reads.
            mousePress(t)
            tryCompare(alert(), "opened", true)
            mouseRelease(t, t.width / 2, t.height / 2, Qt.LeftButton, Qt.NoModifier, 700)
            compare(alert().title, "Delete Icon?")
            compare(alertMessage(alert()).text, "Are you sure you want to delete this icon?")
            // Holding is not a tap: nothing was picked and the screen stays.
            compare(stack.depth, 2)
            click(alertButton(alert(), data.confirm ? "Delete" : "Cancel"))
            tryCompare(alert(), "visible", false)
            compare(testCase.row.viewModel.icons.length, data.left)
            // The selection keeps the name either way.
            verify(chosen.selectedIcon.endsWith(".png"))
        }
    }
}
