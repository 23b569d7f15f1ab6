import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// "Wallpaper Preview": its look in both styles, an import through the chooser (file,
// preference, themes, signal, no feedback, the mock home screen showing it) and a
// refused picture.
Item {
    id: root
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    AppTestCase {
        id: testCase
        name: "Wallpaper"

        function init() {
            Fixture.clearRecords()
            Fixture.setDevice("phone", 26)
            Fixture.setAppearance("light")
            Fixture.setWallpaperThemes([])
            Preferences.customWallpaper = ""
            Preferences.shareAnalytics = true
            Preferences.hapticFeedbackEnabled = true
        }
        function cleanup() {
            Navigation.popToRoot()
            stack.pop(null, StackView.Immediate)
        }
        function openSettings() {
            stack.push(Router.component("WallpaperSettingsView"), {}, StackView.Immediate)
            return waitForScreen("WallpaperSettingsView")
        }

        function test_look_data() {
            return [
                { tag: "26 light", os: 26, scheme: "light" },
                { tag: "17 light", os: 17.4, scheme: "light" },
                { tag: "17 dark", os: 17.4, scheme: "dark" },
            ]
        }
        function test_look(data) {
            Fixture.setDevice("phone", data.os)
            Fixture.setAppearance(data.scheme)
            const page = openSettings()
            compare(page.title, "Wallpaper Preview")
            verify(whollyOnScreen(findChild(page, "wallpaperMockup")))
            const note = findChild(page, "smallInstructionText")
            verify(onScreen(note))
            compare(note.text, "Import your current wallpaper using the button below. It will be used in previews, and wallpaper-inspired themes will be generated from its color palette.")
            const button = findChild(page, "chooseImageButton")
            verify(whollyOnScreen(button))
            compare(button.width, page.width - 40)
            const label = findChild(page, "chooseImageLabel")
            compare(label.text, "Replace Wallpaper Preview")
            // Glass: white on the accent; before: the accent on an accent wash.
            verify(Qt.colorEqual(label.color, data.os >= 26 ? "#ffffff" : Style.accent))
            verify(Qt.colorEqual(button.background.color, data.os >= 26 ? Style.accent : "transparent"))
        }

        // Chosen through the chooser: the file, the preference, the themes and the signal;
        // no feedback from this screen; the mock home screen shows the new file.
        function test_importFromSettings() {
            const page = openSettings()
            const mock = findChild(findChild(page, "wallpaperMockup"), "mockupWallpaper")
            pickPicture(findChild(page, "chooseImageButton"), findChild(page, "imagePicker"), "wallpaper.png")
            tryCompare(JsonLists.wallpaperThemes, "count", 5, 10000)
            verify(Preferences.customWallpaper !== "")
            const themes = Array.from(JsonLists.wallpaperThemes.toList())
            compare(themes.map(t => t.title), ["Wallpaper Solid", "Wallpaper Light Duo", "Wallpaper Dark Duo",
                                               "Wallpaper Muted", "Wallpaper Light Muted"])
            // The red band of the picture, through the JPEG at half quality.
            const solid = Qt.lighter(themes[0].backgroundColor, 1)
            verify(solid.r > 0.85 && solid.g < 0.2 && solid.b < 0.2, String(solid))
            compare(Fixture.sentSignals().map(s => s.name), ["CustomWallpaperImported"])
            compare(Fixture.hapticsPlayed(), [])
            tryCompare(mock, "showsFile", true)
            verify(onScreen(page))
        }

        // A picture the reader refuses: an alert says why and nothing changes.
        function test_refusedPicture_data() {
            return [
                { tag: "not a picture", file: "not-a-picture.png", message: "Only PNG and JPEG pictures can be imported." },
                { tag: "huge declared size", file: "huge-declared.png", message: "The picture is too large to import." },
                { tag: "truncated", file: "truncated.png", message: "The picture is damaged or incomplete." },
            ]
        }
        function test_refusedPicture(data) {
            const old = Array.from(Catalog.model("GradientThemes").toList()).slice(0, 1)
            Fixture.setWallpaperThemes(old)
            const page = openSettings()
            pickPicture(findChild(page, "chooseImageButton"), findChild(page, "imagePicker"), data.file)
            const alert = findChild(page, "wallpaperRefused")
            tryCompare(alert, "opened", true)
            compare(alert.title, "Image can't be imported")
            compare(alertMessage(alert).text, data.message)
            compare(Preferences.customWallpaper, "")
            compare(JsonLists.wallpaperThemes.count, 1)
            compare(Array.from(JsonLists.wallpaperThemes.toList()).map(t => t.title), [old[0].title])
            compare(Fixture.sentSignals(), [])
            click(alertButton(alert, "OK"))
            waitGone(alert)
        }
    }
}
