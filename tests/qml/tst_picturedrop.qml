import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// A picture file dropped on the window, with real drop events, while a screen that
// imports pictures is on top: the icon library, the background picker, Wallpaper Preview
// and the introduction's wallpaper page each import it through the same checks as the
// chooser, and say why when they refuse it. Elsewhere a picture drop is not taken.
Item {
    id: root
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item { objectName: "caller" }
    }

    AppTestCase {
        id: testCase
        name: "PictureDrop"

        function init() {
            Fixture.clearRecords()
            Fixture.setDevice("phone", 26)
            Fixture.setWallpaperThemes([])
            Preferences.customWallpaper = ""
        }
        function cleanup() {
            Navigation.popToRoot()
            stack.pop(null, StackView.Immediate)
        }

        function path(file) {
            return String(Qt.resolvedUrl("data/" + file)).replace(/^file:\/\//, "")
        }
        // Dropped in the middle of the window, as a file manager's drag ends there.
        function drop(file) {
            return Fixture.dropFiles(root.Window.window, Qt.point(root.width / 2, root.height / 2), [path(file)])
        }
        function openScreen(name) {
            stack.push(Router.component(name), {}, StackView.Immediate)
            return waitForScreen(name)
        }

        function test_iconLibrary_data() {
            return [
                { tag: "transparent png", file: "logo.png", added: 1, title: "" },
                { tag: "opaque png", file: "opaque-rgb.png", added: 0, title: "Image must be a PNG",
                  message: "Image must have a transparent background." },
                { tag: "not a picture", file: "not-a-picture.png", added: 0, title: "Image can't be imported",
                  message: "Only PNG and JPEG pictures can be imported." },
            ]
        }
        function test_iconLibrary(data) {
            const library = openScreen("IconListView")
            const row = emptyCustomIcons(library)
            verify(drop(data.file))
            tryCompare(row.viewModel, "busy", false)
            compare(row.viewModel.icons.length, data.added)
            const alert = findChild(row, "customAlert")
            if (data.title === "") {
                verify(!alert.opened)
                // Not chosen by itself: the library stays open.
                compare(currentScreen(), library)
                return
            }
            tryCompare(alert, "opened", true)
            compare(alert.title, data.title)
            compare(alertMessage(alert).text, data.message)
            click(alertButton(alert, "OK"))
            waitGone(alert)
        }

        // A drop while the chooser is open closes it and imports the dropped picture.
        function test_dropOverTheOpenChooser() {
            const library = openScreen("IconListView")
            const row = emptyCustomIcons(library)
            const chooser = findChild(row, "imagePicker")
            chooser.open()
            tryCompare(chooser, "showing", true)
            verify(drop("logo.png"))
            tryCompare(chooser, "showing", false)
            tryCompare(row.viewModel, "busy", false)
            compare(row.viewModel.icons.length, 1)
        }

        function test_backgroundPicker() {
            const page = openScreen("BackgroundListView")
            const section = findChild(page, "customLayers")
            const store = section.viewModel
            for (const layer of store.layers)
                store.deleteLayer(layer.name)
            tryVerify(() => store.layers.length === 0)
            verify(drop("photo.jpg"))
            tryVerify(() => store.layers.length === 1, 5000)
            verify(drop("not-a-picture.png"))
            const alert = findChild(section, "layerAlert")
            tryCompare(alert, "opened", true)
            compare(alertMessage(alert).text, "Only PNG and JPEG pictures can be imported.")
            click(alertButton(alert, "OK"))
            waitGone(alert)
            compare(store.layers.length, 1)
        }

        function test_wallpaperPreview() {
            openScreen("WallpaperSettingsView")
            verify(drop("wallpaper.png"))
            tryCompare(JsonLists.wallpaperThemes, "count", 5, 10000)
            verify(Preferences.customWallpaper !== "")
        }

        // Only on the wallpaper page: on the first page a picture drop is not taken.
        function test_introductionWallpaperPage() {
            const intro = openScreen("IntroductionSlidesView")
            verify(!drop("wallpaper.png"))
            compare(String(intro.userWallpaper), "")
            intro.currentPage = 1
            verify(drop("wallpaper.png"))
            compare(String(intro.userWallpaper), String(Qt.resolvedUrl("data/wallpaper.png")))
            verify(intro.nextEnabled)
            tryCompare(JsonLists.wallpaperThemes, "count", 5, 10000)
        }

        // Nothing imports here (the caller's screen): the drop is refused.
        function test_noImportOnScreen() {
            verify(!drop("logo.png"))
        }
    }
}
