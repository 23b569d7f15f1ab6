import QtQuick
import QtTest
import Lumora.Common
import Lumora.Guide

// "Save Theme to Photos": refused access brings up "Photos Access Required" with its two
// buttons; allowed access saves one picture per app and shows progress meanwhile.
TestCase {
    id: testCase
    name: "SaveButton"
    when: windowShown
    // Screens made here are parented to the test case, so it must be shown.
    visible: true
    width: 393
    height: 852

    Component {
        id: guide
        SaveShortcutView {
            width: 393
            height: 852
            theme: ({ id: "00000000-0000-4000-8000-0000000000bb", title: "Ocean", iconColor: "FFFFFF",
                      backgroundColor: "2F6FED", imageName: "", backgroundImage: false, isCustomTheme: false })
            customApp: ({ id: "00000000-0000-4000-8000-000000000002", iconName: "", appName: "", isSystemIcon: true })
        }
    }

    function init() {
        Fixture.setDevice("phone", 26)
        Fixture.setApps(3)
        Fixture.clearFavorites()
    }

    function test_refusedAccess_data() {
        return [
            { tag: "denied, open settings", status: "denied", answer: "Open Settings", settings: true },
            { tag: "restricted, cancel", status: "restricted", answer: "Cancel", settings: false },
        ]
    }

    function test_refusedAccess(data) {
        Fixture.setPhotoStatus(data.status)
        const view = createTemporaryObject(guide, testCase)
        const opened = Fixture.openedUrls().length
        mouseClick(findChild(view, "saveButton"))
        const alert = findChild(view, "photosAccessAlert")
        tryCompare(alert, "opened", true)
        compare(alert.title, "Photos Access Required")
        compare(alert.message, "Lumora needs access to save to your photos library to save theme icons. Please enable photos access in the Settings app to download themes.")
        compare(alert.buttons.map(b => b.text), ["Cancel", "Open Settings"])
        compare(alert.buttons[0].role, "cancel")
        mouseClick(findChild(alert.contentItem, "alertButton:" + data.answer))
        tryCompare(alert, "visible", false)
        compare(Fixture.openedUrls().slice(opened), data.settings ? ["app-settings:"] : [])
        // Nothing saved, nothing recorded.
        compare(Fixture.addedPictures().length, 0)
        compare(JsonLists.favoritesList.length, 0)
        compare(Exporter.state, Exporter.Idle)
    }

    function test_savesWithProgress() {
        Fixture.setPhotoStatus("authorized")
        const view = createTemporaryObject(guide, testCase)
        const progress = findChild(view, "saveProgress")
        let sawProgress = false
        const watch = () => { if (progress.visible) sawProgress = true }
        progress.visibleChanged.connect(watch)
        mouseClick(findChild(view, "saveButton"))
        tryCompare(Exporter, "busy", false, 10000)
        progress.visibleChanged.disconnect(watch)
        verify(sawProgress)
        verify(!progress.visible)
        compare(Fixture.addedPictures().length, 3)
        compare(JsonLists.favoritesList.length, 1)
        compare(JsonLists.favoritesList[0].title, "Ocean")
    }

    function test_saveButtonStyle_data() {
        return [ { tag: "26", os: 26, glass: true }, { tag: "18", os: 18, glass: false } ]
    }

    function test_saveButtonStyle(data) {
        Fixture.setDevice("phone", data.os)
        Fixture.setPhotoStatus("authorized")
        const view = createTemporaryObject(guide, testCase)
        const button = findChild(view, "saveButton")
        compare(button.text, "Save Theme to Photos")
        compare(button.glass, data.glass)
        // 5 points above the bottom edge.
        const bottom = button.mapToItem(view, 0, button.height).y
        compare(Math.round(view.height - bottom), 5)
    }
}
