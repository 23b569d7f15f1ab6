import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Apps
import Lumora.Editor
import Lumora.Wallpaper
import "support"

// The picture chooser under real clicks: the Pictures folder's thumbnails newest first, a
// tap importing through each import (custom icon, custom layer, wallpaper), Browse…
// through the desktop's chooser, a refused picture and an empty folder.
Item {
    id: root
    width: 393
    height: 852

    IconSelection {
        id: chosen
    }
    Component {
        id: iconRow
        CustomImageView {
            selection: chosen // qmllint disable unqualified
        }
    }
    Component {
        id: layerRow
        CustomLayerView {}
    }
    Component {
        id: wallpaperButton
        ChooseImageButton {}
    }

    AppTestCase {
        id: testCase
        name: "PictureChooser"

        function init() {
            Fixture.clearRecords()
            Fixture.setDevice("phone", 26)
            Fixture.setAppearance("light")
            Fixture.setWallpaperThemes([])
            Preferences.customWallpaper = ""
        }

        function folderOf(files) { return Fixture.makePictureFolder(files.map(f => Qt.resolvedUrl("data/" + f))) }
        function shownNamed(name) { return findShown(testCase.Overlay.overlay, item => item.objectName === name) }
        function openChooser(button, picker) {
            click(button)
            tryVerify(() => picker.showing, 3000, "the chooser did not open")
            const grid = shownNamed("pictureGrid")
            verify(grid, "no grid of pictures")
            // Slid in and at rest, so a click lands where the item is drawn.
            let y = -1
            tryVerify(() => {
                const now = picker.sheet.shown.mapToItem(null, 0, 0).y
                const still = now === y
                y = now
                return still && now < root.height / 4
            }, 3000, "the sheet did not come to rest")
            return grid
        }
        // The imports of earlier tests gone, so the import button shows.
        function emptied(row) {
            const store = row.viewModel
            if (store && store.icons) {
                for (const icon of store.icons) store.deleteIcon(icon.iconName)
                store.loadIcons()
            } else if (store && store.layers) {
                for (const layer of store.layers) store.deleteLayer(layer.name)
                store.loadLayers()
            }
            return row
        }
        function tileNamed(name) {
            let tile = null
            tryVerify(() => (tile = shownNamed("pictureTile_" + name)) !== null, 5000, name + " not shown")
            return tile
        }

        // Each import, its button, and what shows the picture was taken.
        function test_tapImports_data() {
            return [
                { tag: "custom icon", row: iconRow, button: "importCustomIcon", pick: "logo.png",
                  done: r => r.viewModel.icons.length === 1 },
                { tag: "custom layer", row: layerRow, button: "importCustomImage", pick: "photo.jpg",
                  done: r => r.viewModel.layers.length === 1 },
                { tag: "wallpaper", row: wallpaperButton, button: "chooseImageButton", pick: "wallpaper.png",
                  done: () => Preferences.customWallpaper !== "" && JsonLists.wallpaperThemes.count === 5 },
            ]
        }
        function test_tapImports(data) {
            const row = emptied(createTemporaryObject(data.row, root, { width: root.width }))
            const picker = findChild(row, "imagePicker")
            picker.folder = folderOf(["wallpaper.png", "logo.png", "photo.jpg"])
            const grid = openChooser(findChild(row, data.button), picker)
            tryCompare(grid, "count", 3)
            // Newest first, left to right.
            const first = tileNamed("wallpaper.png"), second = tileNamed("logo.png"), third = tileNamed("photo.jpg")
            verify(first.x < second.x && second.x < third.x && first.y === third.y)
            click(tileNamed(data.pick))
            tryVerify(() => !picker.showing, 3000, "the chooser stayed")
            tryVerify(() => data.done(row), 10000, "nothing imported")
            compare(String(picker.image), "")
        }

        // Browse… opens the desktop's chooser over the sheet: its pick is imported, a
        // dismissal leaves the sheet to pick from.
        function test_browseThroughTheDesktop() {
            const row = emptied(createTemporaryObject(iconRow, root, { width: root.width }))
            const picker = findChild(row, "imagePicker")
            picker.folder = folderOf([])
            openChooser(findChild(row, "importCustomIcon"), picker)
            click(shownNamed("pictureChooserBrowse"))
            compare(Fixture.fileBrowserOpenings(), ["Choose a Picture"])
            Fixture.cancelFileBrowser()
            verify(picker.showing)
            verify(whollyOnScreen(shownNamed("pictureChooserBrowse")))
            compare(row.viewModel.icons.length, 0)
            click(shownNamed("pictureChooserBrowse"))
            Fixture.answerFileBrowser(Qt.resolvedUrl("data/logo.png"))
            tryVerify(() => !picker.showing)
            tryCompare(row.viewModel, "busy", false)
            tryCompare(row.viewModel.icons, "length", 1)
        }

        // A file the reader refuses shows as such on its tile, and choosing it shows the
        // import's own reason; an empty folder says so and points at Browse….
        function test_refusedAndEmpty() {
            const row = createTemporaryObject(wallpaperButton, root, { width: root.width })
            const picker = findChild(row, "imagePicker")
            picker.folder = folderOf(["not-a-picture.png"])
            openChooser(findChild(row, "chooseImageButton"), picker)
            const tile = tileNamed("not-a-picture.png")
            tryVerify(() => findChild(tile, "refusedCaption").visible, 5000, "refused tile not marked")
            compare(tile.Accessible.name, "not-a-picture.png, can't be used")
            click(tile)
            const alert = findChild(row, "wallpaperRefused")
            tryCompare(alert, "opened", true)
            compare(alertMessage(alert).text, "Only PNG and JPEG pictures can be imported.")
            compare(Preferences.customWallpaper, "")
            click(alertButton(alert, "OK"))
            waitGone(alert)

            picker.folder = folderOf([])
            openChooser(findChild(row, "chooseImageButton"), picker)
            tryVerify(() => shownNamed("pictureChooserEmpty") !== null, 5000, "no empty state")
            verify(whollyOnScreen(shownNamed("pictureChooserEmptyMessage")))
            click(shownNamed("pictureChooserCancel"))
            tryVerify(() => !picker.showing)
            compare(Preferences.customWallpaper, "")
        }

        // The sheet is drawn on the raised surface, so in the dark it stands apart from
        // the black page it slides over.
        function test_sheetStandsOutFromThePage_data() {
            return [{ tag: "light", appearance: "light" }, { tag: "dark", appearance: "dark" }]
        }
        function test_sheetStandsOutFromThePage(data) {
            Fixture.setAppearance(data.appearance)
            const row = createTemporaryObject(wallpaperButton, root, { width: root.width })
            const picker = findChild(row, "imagePicker")
            picker.folder = folderOf([])
            openChooser(findChild(row, "chooseImageButton"), picker)
            tryVerify(() => shownNamed("pictureChooserEmpty") !== null, 5000, "no empty state")
            waitForRendering(picker.sheet.shown)
            const inside = grabImage(root).pixel(10, root.height / 4)
            verify(Qt.colorEqual(inside, Style.elevatedBackground), "sheet drawn " + inside)
            if (data.appearance === "dark")
                verify(!Qt.colorEqual(inside, Style.background))
            click(shownNamed("pictureChooserCancel"))
            tryVerify(() => !picker.showing)
        }

        // Keyboard alone: Tab reaches the grid, arrows move, Return chooses.
        function test_keyboard() {
            const row = emptied(createTemporaryObject(iconRow, root, { width: root.width }))
            const picker = findChild(row, "imagePicker")
            picker.folder = folderOf(["photo.jpg", "logo.png"])
            const grid = openChooser(findChild(row, "importCustomIcon"), picker)
            tryCompare(grid, "count", 2)
            for (let i = 0; i < 4 && !grid.activeFocus; ++i)
                keyClick(Qt.Key_Tab)
            verify(grid.activeFocus, "Tab never reached the grid")
            compare(grid.currentIndex, 0)
            keyClick(Qt.Key_Right)
            compare(grid.currentIndex, 1)
            keyClick(Qt.Key_Return)
            tryVerify(() => !picker.showing)
            tryCompare(row.viewModel.icons, "length", 1)
        }
    }
}
