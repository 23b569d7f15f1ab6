import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Editor
import Lumora.Shell
import "support"

// The editor's pickers on their own: the rows they offer, the remove buttons, and the
// background picker's custom section (import, hostile pictures, choose, hold to delete).
Item {
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    CustomThemeState {
        id: draft
    }

    EditorTestCase {
        id: testCase
        name: "EditorPickers"

        function init() {
            draft.startBlank()
            stack.push(Qt.createComponent("data/StubScreen.qml"), {}, StackView.Immediate)
        }
        function cleanup() {
            stack.pop(null, StackView.Immediate)
            tryCompare(stack, "busy", false)
        }
        function picker(name) {
            const page = open(name, { editor: draft })
            return waitForScreenAtRest(name)
        }
        function section(page) {
            return findChild(page, "customLayers")
        }
        // An empty custom folder; the folder lives as long as the test file.
        function emptyLayers(page) {
            const store = section(page).viewModel
            for (const layer of store.layers)
                store.deleteLayer(layer.name)
            tryVerify(() => store.layers.length === 0)
        }
        function pick(page, file) {
            const chooser = findChild(section(page), "imagePicker")
            chooser.image = Qt.resolvedUrl("data/" + file)
            chooser.closed()
        }
        function importOne(page, file) {
            const store = section(page).viewModel
            const before = store.layers.map(l => l.name)
            pick(page, file)
            tryVerify(() => store.layers.length === before.length + 1)
            // Listed by name, so the new one is wherever its name sorts.
            return store.layers.map(l => l.name).find(n => !before.includes(n))
        }

        function test_rows_data() {
            return [
                { tag: "background Pride", screen: "BackgroundListView", row: "Pride", tiles: ["Stonewall", "pridegradient"] },
                { tag: "background Gradients", screen: "BackgroundListView", row: "Gradients", count: 12 },
                { tag: "symbol Gradients", screen: "SymbolImageListView", row: "Gradients", count: 14,
                  has: ["Celestial Whisper", "Radiant Nebula"] },
                { tag: "foreground Hand-Drawn", screen: "ForegroundImageListView", row: "Hand-Drawn", has: ["DrawnVines"] },
            ]
        }
        function test_rows(data) {
            const page = picker(data.screen)
            const names = tilesOf(page, data.row).map(t => tileName(t))
            if (data.tiles)
                compare(names, data.tiles)
            if (data.count)
                compare(names.length, data.count)
            for (const n of data.has ?? [])
                verify(names.includes(n), n + " offered")
            if (data.row === "Gradients" && data.screen === "BackgroundListView") {
                verify(!names.includes("Celestial Whisper"))
                verify(!names.includes("Radiant Nebula"))
            }
            // What the row offers is drawn and can be reached.
            const last = tilesOf(page, data.row)[names.length - 1]
            reveal(page, last)
            verify(onScreen(last))
        }

        // The pickers' choices scrolled up pass under the bar's background (the
        // foreground picker's few rows fit this window without scrolling).
        function test_barBackgroundOnceScrolled_data() {
            return [{ tag: "background", screen: "BackgroundListView" },
                    { tag: "symbol", screen: "SymbolImageListView" }]
        }
        function test_barBackgroundOnceScrolled(data) {
            const page = picker(data.screen)
            const flick = findChild(page, "pickerScroller")
            const bar = findChild(page, "barBackground")
            tryVerify(() => flick.contentHeight > flick.height, 3000, "the choices fill more than their room")
            verify(!bar.visible, "no background at the top")
            flick.contentY = 40
            verify(bar.visible, "the bar has its background over scrolled choices")
            flick.contentY = 0
            verify(!bar.visible, "clear again at the top")
        }

        function test_removeButtonOnlyWithAChoice_data() {
            return [
                { tag: "background, none", screen: "BackgroundListView", choose: () => {}, shown: false },
                { tag: "background, chosen", screen: "BackgroundListView", choose: () => draft.chooseBackground("Stonewall"), shown: true },
                { tag: "foreground, absent", screen: "ForegroundImageListView",
                  choose: () => { draft.startingTheme = Catalog.themeNamed("Dark Marble") }, shown: false },
                { tag: "foreground, chosen", screen: "ForegroundImageListView", choose: () => draft.chooseForeground("DrawnVines"), shown: true },
                { tag: "symbol, empty", screen: "SymbolImageListView", choose: () => {}, shown: false },
                { tag: "symbol, chosen", screen: "SymbolImageListView", choose: () => draft.chooseMask("Radiant Nebula"), shown: true },
            ]
        }
        function test_removeButtonOnlyWithAChoice(data) {
            data.choose()
            const page = picker(data.screen)
            compare(findChild(page, "removeButton").visible, data.shown)
        }

        function test_emptyFolderShowsOnlyTheImportButton() {
            const page = picker("BackgroundListView")
            emptyLayers(page)
            const importButton = findChild(section(page), "importCustomImage")
            reveal(page, importButton)
            verify(onScreen(importButton))
            verify(!findChild(section(page), "addCustomLayer").visible)
            importOne(page, "photo.jpg")
            verify(!importButton.visible)
            verify(findChild(section(page), "addCustomLayer").visible)
            // Not chosen by itself.
            compare(draft.imageName, "")
        }

        function test_hostilePictureRefused_data() {
            return [
                { tag: "not a picture", file: "not-a-picture.png", message: "Only PNG and JPEG pictures can be imported." },
                { tag: "huge declared size", file: "huge-declared.png", message: "The picture is too large to import." },
                { tag: "truncated", file: "truncated.png", message: "The picture is damaged or incomplete." },
            ]
        }
        function test_hostilePictureRefused(data) {
            const page = picker("BackgroundListView")
            emptyLayers(page)
            pick(page, data.file)
            const alert = findChild(section(page), "layerAlert")
            waitShown(alert)
            compare(alert.title, "Image can't be imported")
            compare(alertMessage(alert).text, data.message)
            click(alertButton(alert, "OK"))
            waitGone(alert)
            wait(50)
            const store = section(page).viewModel
            store.loadLayers()
            compare(store.layers.length, 0)
        }

        // Tap chooses and goes back; hold asks, and deleting the chosen picture clears the
        // choice (and the background picture); deleting another leaves the choice alone.
        function test_chooseAndDelete() {
            let page = picker("BackgroundListView")
            emptyLayers(page)
            const kept = importOne(page, "photo.jpg")
            const doomed = importOne(page, "logo.png")
            const tile = findChild(section(page), "layer:" + doomed)
            reveal(page, tile)
            // The first custom picture stands on the same inset as the first built-in one.
            const left = Math.min(...findAll(section(page), c => c.objectName === "layerFace")
                                      .map(f => f.mapToItem(page, 0, 0).x))
            fuzzyCompare(left, findChild(page, "tileFace").mapToItem(page, 0, 0).x, 0.5)
            mouseClick(tile)
            tryVerify(() => currentScreen() !== page && !Router.currentStack.busy)
            tryCompare(draft, "imageName", doomed)
            verify(draft.backgroundImage)

            page = picker("BackgroundListView")
            const info = findChild(section(page), "customLayersInfo")
            reveal(page, info)
            // The same information button as the icon library's custom row (tst_customicons).
            compare(info.symbol, "info.circle")
            compare(info.symbolSize, 20)
            const ink = darkestPixel(info, 5)
            verify(Math.abs(ink.r - Style.accent.r) < 0.1 && Math.abs(ink.g - Style.accent.g) < 0.1
                   && Math.abs(ink.b - Style.accent.b) < 0.1, "drawn in " + ink)
            click(info)
            const alert = findChild(section(page), "layerAlert")
            waitShown(alert)
            compare(alert.title, "Custom Images")
            compare(alertMessage(alert).text, "Import an image from your photo library using the plus button. Hold down on images to delete.")
            click(alertButton(alert, "OK"))
            waitGone(alert)

            // Another picture first: the choice stays.
            const other = findChild(section(page), "layer:" + kept)
            reveal(page, other)
            mousePress(other)
            tryCompare(alert, "opened", true, 3000)
            mouseRelease(other)
            compare(alert.title, "Delete Image?")
            compare(alertMessage(alert).text, "Are you sure you want to delete this image? It will be removed from all existing themes. This action cannot be undone.")
            click(alertButton(alert, "Delete"))
            tryVerify(() => section(page).viewModel.layers.length === 1)
            compare(draft.imageName, doomed)

            const chosen = findChild(section(page), "layer:" + doomed)
            reveal(page, chosen)
            verify(findAll(chosen, c => c.objectName === "selectionBadge")[0].visible)
            mousePress(chosen)
            tryCompare(alert, "opened", true, 3000)
            mouseRelease(chosen)
            click(alertButton(alert, "Delete"))
            tryVerify(() => section(page).viewModel.layers.length === 0)
            compare(draft.imageName, "")
            verify(!draft.backgroundImage)
            compare(currentScreen(), page)
            verify(findChild(section(page), "importCustomImage").visible)

        }

        // The keyboard reaches the custom pictures as it does the built-in ones: Tab comes
        // to one, Delete asks, Escape keeps it, Space chooses it.
        function test_customPicturesFromTheKeyboard() {
            let page = picker("BackgroundListView")
            emptyLayers(page)
            const name = importOne(page, "logo.png")
            const face = findChild(findChild(section(page), "layer:" + name), "layerFace")
            verify(face)
            let reached = false
            for (let i = 0; i < 300 && !reached; ++i) {
                keyClick(Qt.Key_Tab)
                reached = face.activeFocus
            }
            verify(reached, "Tab never reached the custom picture")
            verify(face.visualFocus)
            compare(face.Accessible.role, Accessible.Button)
            compare(face.Accessible.name, name)
            keyClick(Qt.Key_Delete)
            const alert = findChild(section(page), "layerAlert")
            tryCompare(alert, "opened", true)
            compare(alert.title, "Delete Image?")
            keyClick(Qt.Key_Escape)
            waitGone(alert)
            compare(section(page).viewModel.layers.length, 1)
            face.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => currentScreen() !== page && !Router.currentStack.busy)
            tryCompare(draft, "imageName", name)
        }
    }
}
