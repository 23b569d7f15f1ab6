import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// A list that could not be read at start-up is set aside: the window says so once, shows
// where the old file went, and goes away at "OK". Nothing set aside: nothing said.
AppTestCase {
    id: testCase
    name: "KeptAside"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    Component {
        id: notice
        KeptAsideNotice {}
    }
    Component {
        id: app
        ContentView {
            width: 393
            height: 852
        }
    }

    function cleanup() {
        Navigation.popToRoot()
    }

    function test_toldOnceWithTheFiles_data() {
        return [
            { tag: "one list", files: ["/home/u/.local/share/Lumora/Documents/favorites.json.unreadable-20261214-101010123"],
              message: "Your old file was kept here:" },
            { tag: "two lists", files: ["/d/favorites.json.unreadable-1", "/d/applist.json.unreadable-1"],
              message: "Your old files were kept here:" }
        ]
    }
    function test_toldOnceWithTheFiles(data) {
        const alert = createTemporaryObject(notice, testCase, { files: data.files })
        waitShown(alert)
        verify(alertMessage(alert).text.endsWith(data.message))
        for (const path of data.files) {
            const shown = findShown(alert.contentItem, item => item.text === path)
            verify(shown, path + " is shown")
            verify(whollyOnScreen(shown))
        }
        click(alertButton(alert, "OK"))
        waitGone(alert)
    }

    function test_nothingKeptAsideSaysNothing() {
        compare(JsonLists.keptAsideFiles.length, 0)
        const root = createTemporaryObject(app, testCase)
        wait(50)
        const alert = findChild(root, "KeptAsideNotice")
        verify(!alert || !alert.visible)
    }
}
