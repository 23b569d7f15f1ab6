import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import Lumora.Wallpaper
import "support"

// A change that cannot be written is said at once, in the window's alert: that it lasts
// only until Lumora quits, the system's reason and the file; "OK" closes it. A wallpaper
// that cannot be written says so on the screen that imported it.
AppTestCase {
    id: testCase
    name: "SaveFailed"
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
    Component {
        id: importControl
        WallpaperImportControl {}
    }

    property var blocked: []

    function block(file) {
        const path = Fixture.dataDir + "/" + file
        Fixture.blockWrites(path, true)
        testCase.blocked.push(path)
        return path
    }

    function cleanup() {
        for (const path of testCase.blocked)
            Fixture.blockWrites(path, false)
        testCase.blocked = []
        Navigation.popToRoot()
    }

    function test_changeNotSaved_data() {
        return [
            { tag: "saved list", file: "Documents/applist.json", words: "could not write your saved list",
              change: () => JsonLists.addApp("Notes", "note.text", true, false) },
            { tag: "settings", file: "defaults.json", words: "could not write your settings",
              change: () => { Preferences.compactGallery = !Preferences.compactGallery } },
        ]
    }
    function test_changeNotSaved(data) {
        const root = createTemporaryObject(app, testCase)
        wait(50)
        verify(!findChild(root, "SaveFailedNotice"), "an alert before any failure")
        const path = block(data.file)
        data.change()
        const alert = findChild(root, "SaveFailedNotice")
        waitShown(alert)
        const message = alertMessage(alert).text
        verify(message.includes(data.words), message)
        verify(message.includes("lasts only until Lumora quits"), message)
        verify(message.includes("Is a directory"), message)
        const shown = findShown(alert.contentItem, item => item.text === path)
        verify(shown, path + " is not shown")
        verify(whollyOnScreen(shown))
        click(alertButton(alert, "OK"))
        waitGone(alert)
    }

    function test_wallpaperNotSaved() {
        const control = createTemporaryObject(importControl, testCase)
        block("Documents/customWallpaper.jpg")
        control.run(Qt.resolvedUrl("data/wallpaper.png"))
        const alert = findChild(control, "wallpaperNotSaved")
        waitShown(alert)
        const message = alertMessage(alert).text
        verify(message.includes("Is a directory"), message)
        verify(message.includes("earlier wallpaper and its themes are unchanged"), message)
        compare(JsonLists.wallpaperThemes.count, 0)
        click(alertButton(alert, "OK"))
        waitGone(alert)
    }
}
