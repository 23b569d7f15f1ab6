import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Guide
import Lumora.Shell
import "support"

// "Save Theme to Photos": refused access brings up "Photos Access Required" with its two
// buttons; allowed access saves one picture per app and shows progress meanwhile; then
// the Shortcuts app, its store page, or where no handler opens either, the saved icons.
AppTestCase {
    id: testCase
    name: "SaveButton"
    // Screens made here are parented to the test case, so it must be shown.
    visible: true
    width: 393
    height: 852

    Component {
        id: guide
        SaveShortcutView {
            width: 393
            height: 852
            theme: Fixture.theme({ id: "00000000-0000-4000-8000-0000000000bb", title: "Ocean", iconColor: "FFFFFF",
                      backgroundColor: "2F6FED", imageName: "", backgroundImage: false, isCustomTheme: false })
            customApp: ({ id: "00000000-0000-4000-8000-000000000002", iconName: "", appName: "", isSystemIcon: true })
        }
    }

    // The whole window's content, as the app has it.
    Component {
        id: app
        Item {
            width: 393
            height: 852
            ScreenRegistry {}
            ContentView {
                anchors.fill: parent
            }
        }
    }

    function init() {
        Fixture.setDevice("phone", 26)
        Fixture.setApps(3)
        Fixture.clearFavorites()
        Fixture.clearRecords()
        Fixture.setOpenableSchemes(["https", "mailto"])
        // The one-time promotion would sheet over My Themes from the second start on.
        Preferences.hasShownVireoPromotion = true
    }

    function cleanup() {
        Fixture.holdPicture(0)
        Exporter.closeSaved()
        Navigation.popToRoot()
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
        compare(JsonLists.favoritesList.count, 0)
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
        compare(JsonLists.favoritesList.count, 1)
        compare(JsonLists.favoritesList.get(0).title, "Ocean")
    }

    // A long list: Cancel on the progress stops the save; the icons saved so far stay,
    // the theme is not installed and nothing opens; the button works again afterwards.
    // The third picture is held back on its way, so the save stands at two of 40 until
    // Cancel, and arrives only after it.
    function test_cancelLongSave_data() {
        return [ { tag: "26", os: 26 }, { tag: "17", os: 17 } ]
    }

    function test_cancelLongSave(data) {
        Fixture.setDevice("phone", data.os)
        Fixture.setApps(40)
        Fixture.setPhotoStatus("authorized")
        Fixture.holdPicture(3)
        const view = createTemporaryObject(guide, testCase)
        const opened = Fixture.openedUrls().length
        const button = findChild(view, "saveButton")
        mouseClick(button)
        const progress = findChild(view, "saveProgress")
        const cancel = findChild(view, "cancelSaveButton")
        tryVerify(() => Exporter.done === 2 && Fixture.pictureHeld(), 20000)
        verify(Exporter.busy)
        verify(progress.visible)
        compare(findChild(view, "saveProgressText").text, "Saving icons\u2026 2 of 40")
        verify(whollyOnScreen(cancel))
        compare(cancel.text, "Cancel")
        const stopped = findChild(view, "saveStoppedText")
        verify(!stopped.visible)
        mouseClick(cancel)
        compare(Exporter.busy, false)
        compare(Fixture.addedPictures().length, 2)
        // Where the two icons already saved went.
        verify(stopped.visible && stopped.height > 0)
        compare(stopped.text, "Saving was cancelled. 2 of 40 icons were saved to your photos, in "
                + Fixture.dataDir + "/Photos; the theme was not installed.")
        // The picture that was on its way arrives after Cancel: it is not saved.
        Fixture.releasePicture()
        compare(Fixture.addedPictures().length, 2)
        compare(Exporter.done, 2)
        verify(!progress.visible)
        verify(button.visible && button.enabled)
        compare(Exporter.state, Exporter.Idle)
        compare(JsonLists.favoritesList.count, 0)
        compare(Fixture.openedUrls().length, opened)

        // Saving again runs to the end.
        Fixture.setApps(3)
        mouseClick(button)
        tryCompare(Exporter, "busy", false, 20000)
        compare(Fixture.addedPictures().length, 2 + 3)
        compare(JsonLists.favoritesList.count, 1)
        verify(!stopped.visible)
    }

    // The progress label counts the saves as they happen: held before the n-th picture,
    // it reads the n - 1 saved.
    function test_progressCountsSaves_data() {
        return [ { tag: "first", held: 1 }, { tag: "fifth", held: 5 }, { tag: "twelfth", held: 12 } ]
    }

    function test_progressCountsSaves(data) {
        Fixture.setApps(20)
        Fixture.setPhotoStatus("authorized")
        Fixture.holdPicture(data.held)
        const view = createTemporaryObject(guide, testCase)
        mouseClick(findChild(view, "saveButton"))
        tryVerify(() => Fixture.pictureHeld() && Exporter.done === data.held - 1, 20000)
        compare(Fixture.addedPictures().length, data.held - 1)
        compare(findChild(view, "saveProgressText").text, "Saving icons\u2026 %1 of 20".arg(data.held - 1))
        mouseClick(findChild(view, "cancelSaveButton"))
        const stopped = findChild(view, "saveStoppedText")
        verify(stopped.visible)
        compare(stopped.text, data.held === 1
                ? "Saving was cancelled. No icons were saved and the theme was not installed."
                : "Saving was cancelled. %1 of 20 icons were saved to your photos, in %2/Photos; the theme was not installed."
                      .arg(data.held - 1).arg(Fixture.dataDir))
        Fixture.releasePicture()
        compare(Fixture.addedPictures().length, data.held - 1)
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

    function test_afterSaving_data() {
        return [
            { tag: "Shortcuts app", schemes: ["shortcuts", "https", "file"], returnAfterInstall: true,
              opened: "shortcuts://" },
            { tag: "store page", schemes: ["https", "file"], returnAfterInstall: false, opened: "https://" },
            { tag: "nothing opens, path emptied", schemes: ["file"], returnAfterInstall: true, opened: "" },
            { tag: "nothing opens, path kept, no file manager", schemes: [], returnAfterInstall: false, opened: "" },
        ]
    }

    // From the preview, "Next", then "Save Theme to Photos", as the user does it.
    function test_afterSaving(data) {
        Fixture.setPhotoStatus("authorized")
        Fixture.setOpenableSchemes(data.schemes)
        Preferences.returnAfterInstall = data.returnAfterInstall
        Preferences.timesViewedThemes = 5
        // An installed theme already, so the root is My Themes with its stack.
        JsonLists.recordInstalledTheme(Catalog.model("FeaturedThemes").get(0))
        const root = createTemporaryObject(app, testCase)
        const stack = Router.currentStack
        Navigation.pushThemeDetail(Catalog.model("FeaturedThemes").get(1))
        mouseClick(findChild(waitForStack(stack, "DetailedThemeView"), "nextButton"))
        const guidePage = waitForStack(stack, "SaveShortcutView")
        const openedBefore = Fixture.openedUrls().length

        mouseClick(findChild(guidePage, "saveButton"))
        tryCompare(Exporter, "busy", false, 10000)
        compare(Fixture.addedPictures().length, 3)
        const emptied = data.returnAfterInstall
        tryCompare(stack, "depth", emptied ? 1 : 3)
        if (emptied)
            waitForStack(stack, "MyThemesGalleryView")
        let opened = Fixture.openedUrls().slice(openedBefore)

        if (data.opened !== "") {
            compare(opened.length, 1)
            verify(opened[0].startsWith(data.opened), opened[0])
            wait(50)
            const unused = findChild(root, "savedIconsPanel")
            verify(!unused || !unused.visible)
            return
        }

        // Nothing opened: what was saved and where, over whatever the root shows now.
        compare(opened, [])
        tryVerify(() => findChild(root, "savedIconsPanel") !== null)
        const panel = findChild(root, "savedIconsPanel")
        tryCompare(panel, "opened", true)
        compare(panel.title, "Icons Saved")
        compare(panel.message, "3 icons were saved to your photos, in this folder:")
        const folder = Fixture.dataDir + "/Photos"
        const folderText = findChild(panel.contentItem, "savedFolderText")
        compare(folderText.text, folder)
        verify(folderText.visible && folderText.height > 0)
        const error = findChild(panel.contentItem, "savedFolderError")
        verify(!error.visible)

        mouseClick(findChild(panel.contentItem, "alertButton:Show in Folder"))
        const fileManager = data.schemes.indexOf("file") >= 0
        compare(Fixture.openedUrls().slice(openedBefore), fileManager ? ["file://" + folder] : [])
        // The panel stays; without a file manager it says so.
        verify(panel.opened)
        compare(error.visible, !fileManager)

        mouseClick(findChild(panel.contentItem, "alertButton:Done"))
        tryCompare(panel, "visible", false)
        compare(Exporter.showingSaved, false)
        if (emptied)
            return

        // Still on the guide, which works as before; back to the preview and forward again.
        const button = findChild(guidePage, "saveButton")
        verify(button.visible && button.enabled)
        mouseClick(findChild(guidePage, "backControl"))
        mouseClick(findChild(waitForStack(stack, "DetailedThemeView"), "nextButton"))
        const again = waitForStack(stack, "SaveShortcutView")
        verify(findChild(again, "saveButton").enabled)
        verify(!panel.visible)
    }

    // The saved icons' panel over the guide answers the keyboard as its Done does: Return,
    // Enter and Escape close it without opening the folder, and the guide is usable again.
    // Tab onto "Show in Folder" first, and Return presses that one instead.
    function test_savedPanelKeys_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, tabs: 0, closes: true },
            { tag: "Enter", key: Qt.Key_Enter, tabs: 0, closes: true },
            { tag: "Escape", key: Qt.Key_Escape, tabs: 0, closes: true },
            { tag: "Return on Show in Folder", key: Qt.Key_Return, tabs: 1, closes: false },
        ]
    }
    function test_savedPanelKeys(data) {
        Fixture.setPhotoStatus("authorized")
        Fixture.setOpenableSchemes(["file"])
        Preferences.returnAfterInstall = false
        Preferences.timesViewedThemes = 5
        JsonLists.recordInstalledTheme(Catalog.model("FeaturedThemes").get(0))
        const root = createTemporaryObject(app, testCase)
        const stack = Router.currentStack
        Navigation.pushThemeDetail(Catalog.model("FeaturedThemes").get(1))
        mouseClick(findChild(waitForStack(stack, "DetailedThemeView"), "nextButton"))
        const guidePage = waitForStack(stack, "SaveShortcutView")
        const openedBefore = Fixture.openedUrls().length
        mouseClick(findChild(guidePage, "saveButton"))
        tryCompare(Exporter, "busy", false, 10000)
        tryVerify(() => findChild(root, "savedIconsPanel") !== null)
        const panel = findChild(root, "savedIconsPanel")
        tryCompare(panel, "opened", true)

        const showButton = findChild(panel.contentItem, "alertButton:Show in Folder")
        for (let i = 0; i < data.tabs; ++i)
            keyClick(Qt.Key_Tab)
        compare(showButton.activeFocus, data.tabs > 0)
        keyClick(data.key)

        const folder = Fixture.dataDir + "/Photos"
        if (!data.closes) {
            compare(Fixture.openedUrls().slice(openedBefore), ["file://" + folder])
            verify(panel.opened)
            return
        }
        tryCompare(panel, "visible", false)
        compare(Exporter.showingSaved, false)
        compare(Fixture.openedUrls().slice(openedBefore), [])
        // The guide under it takes clicks again.
        mouseClick(findChild(guidePage, "backControl"))
        waitForStack(stack, "DetailedThemeView")
    }
}
