import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// Every dialog, sheet, menu and picker of the app, opened the way a user opens it on a
// fresh install, seen on screen, and closed again. A QML module missing from the machine
// shows here as a screen or a chooser that cannot be built.
AppTestCase {
    id: testCase
    name: "Dialogs"
    // Screens made here are parented to the test case, so it must be shown.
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

    property var root: null

    function init() {
        Fixture.clearFavorites()
        Fixture.clearRecords()
        Fixture.setApps(2)
        Fixture.setDevice("phone", 26)
        Fixture.setPhotoStatus("notDetermined")
        Preferences.timesViewedThemes = 0
        Preferences.hasShownVireoPromotion = true
    }
    function cleanup() {
        Navigation.popToRoot()
        testCase.root = null
    }

    function start(installed) {
        if (installed)
            JsonLists.recordInstalledTheme(Catalog.model("FeaturedThemes").get(0))
        testCase.root = createTemporaryObject(app, testCase)
        verify(testCase.root)
        if (installed)
            return waitForScreen("MyThemesGalleryView")
        // The first-run screen is not a pushed screen but its stack's content.
        tryVerify(() => findChild(testCase.root, "NoThemesView") !== null)
        return findChild(testCase.root, "NoThemesView")
    }
    function overlayText(text) {
        return findShown(testCase.Overlay.overlay, item => item.text === text)
    }

    // The icon library with no imported icon (the data folder lives as long as this file).
    function openLibrary() {
        start(true)
        const library = open("IconListView")
        emptyCustomIcons(library)
        return library
    }

    function test_firstRunGalleryCover() {
        const first = start(false)
        const gallery = openNewUserGallery(first)
        tryVerify(() => whollyOnScreen(gallery), 5000, "the gallery is not wholly on screen")
        click(findChild(gallery, "closeButton"))
        tryVerify(() => !gallery.visible || !whollyOnScreen(gallery), 3000, "gallery still up")
        tryVerify(() => whollyOnScreen(findChild(waitForScreenAtRest("NewUserAppsView"), "chooseThemeButton")))
    }

    function test_myThemesMenus_data() {
        return [
            { tag: "add", button: "addMenuButton", menu: "addMenu", entries: ["galleryEntry", "customThemeEntry"] },
            { tag: "filter", button: "filterMenuButton", menu: "filterMenu", entries: ["filterAll", "filterCustom"] },
        ]
    }
    function test_myThemesMenus(data) {
        const page = start(true)
        const menu = findChild(page, data.menu)
        for (let round = 0; round < 2; ++round) {
            click(findChild(page, data.button))
            waitShown(menu)
            for (const entry of data.entries)
                verify(whollyOnScreen(findChild(menu, entry)), entry + " is not on screen")
            // A tap outside the menu, on the empty lower half of the screen.
            mouseClick(testCase.root, testCase.width / 2, testCase.height - 60)
            waitGone(menu)
        }
        compare(currentScreen(), page)
    }

    // What the user reads, in menus and on screens, is drawn in the font the app ships.
    function test_textsUseTheShippedFont() {
        const page = start(true)
        click(findChild(page, "filterMenuButton"))
        const menu = findChild(page, "filterMenu")
        waitShown(menu)
        const custom = findChild(menu, "filterCustom")
        compare(custom.font.family, "Inter")
        click(custom)
        waitGone(menu)
        // No custom theme is installed: the empty state with its emoji.
        const empty = findChild(page, "emptyState")
        tryVerify(() => whollyOnScreen(empty))
        const texts = findAll(empty, item => item.font !== undefined && item.text !== undefined)
        compare(texts[0].text, "No themes found \u{1F440}")
        for (const text of texts)
            compare(text.font.family, "Inter")
    }

    // The chooser the toolkit builds needs modules of its own (the folder model among
    // them); a missing one shows as the picker's error.
    function test_importCustomIconChooser() {
        const library = openLibrary()
        const picker = findChild(library, "imagePicker")
        const row = findChild(library, "customIcons")
        for (let round = 0; round < 2; ++round) {
            click(scrollTo(library, "importCustomIcon"))
            compare(picker.errorString, "")
            tryVerify(() => picker.showing)
            tryVerify(() => overlayText("Choose a Picture") !== null, 3000, "chooser title not shown")
            tryVerify(() => whollyOnScreen(overlayText("Choose a Picture")), 3000, "the sheet did not slide in")
            verify(!findChild(picker, "pickerUnavailable").visible)
            const cancel = findShown(testCase.Overlay.overlay, item => item.text === "Cancel" && "pressed" in item)
            click(cancel)
            tryVerify(() => !picker.showing)
            compare(overlayText("Choose a Picture"), null)
            compare(row.showingImagePicker, false)
            compare(row.viewModel.icons.length, 0)
        }
        compare(currentScreen(), library)
    }

    function test_chooserThatCannotLoadExplainsItself() {
        const library = openLibrary()
        const picker = findChild(library, "imagePicker")
        picker.chooserImplementation = Qt.resolvedUrl("data/ChooserWithMissingModule.qml")
        // Without the desktop's chooser, Browse… falls back on the toolkit's.
        Fixture.setFileBrowserAvailable(false)
        ignoreWarning(/Error loading the picture chooser: .*Lumora\.NotInstalled/)
        click(scrollTo(library, "importCustomIcon"))
        tryVerify(() => picker.showing)
        const browse = findShown(testCase.Overlay.overlay, item => item.objectName === "pictureChooserBrowse")
        tryVerify(() => whollyOnScreen(browse), 3000, "Browse… not shown")
        click(browse)
        const alert = findChild(picker, "pickerUnavailable")
        waitShown(alert)
        verify(picker.errorString.indexOf("Lumora.NotInstalled") >= 0, picker.errorString)
        compare(alert.title, "Can't Choose Pictures")
        click(alertButton(alert, "OK"))
        waitGone(alert)
        // Back on the sheet, which still offers the Pictures folder.
        verify(picker.showing)
        click(findShown(testCase.Overlay.overlay, item => item.objectName === "pictureChooserCancel"))
        tryVerify(() => !picker.showing)
        compare(findChild(library, "customIcons").showingImagePicker, false)
        // Still there and usable.
        compare(currentScreen(), library)
        verify(whollyOnScreen(findChild(library, "importCustomIcon")))
    }

    function test_customIconAlerts_data() {
        return [
            { tag: "information", title: "Custom Icons", close: "OK" },
            { tag: "delete", title: "Delete Icon?", close: "Cancel" },
        ]
    }
    function test_customIconAlerts(data) {
        const library = openLibrary()
        const row = findChild(library, "customIcons")
        row.viewModel.importPicture(Qt.resolvedUrl("data/logo.png"))
        tryVerify(() => row.viewModel.icons.length === 1)
        const alert = findChild(row, "customAlert")
        if (data.tag === "information") {
            click(scrollTo(library, "customInfo"))
        } else {
            const tile = scrollTo(library, "custom:" + row.viewModel.icons[0].iconName)
            // Held until the hold has asked, however long the machine takes to notice; the
            // release's delay moves the events' own clock past the hold too, which the
            // handler reads to tell a hold from a tap.
            mousePress(tile)
            tryCompare(alert, "opened", true)
            mouseRelease(tile, tile.width / 2, tile.height / 2, Qt.LeftButton, Qt.NoModifier, 700)
        }
        waitShown(alert)
        compare(alert.title, data.title)
        click(alertButton(alert, data.close))
        waitGone(alert)
        compare(row.viewModel.icons.length, 1)
    }

    function test_themePreviewFeedbackAlerts() {
        start(true)
        // The third preview asks whether the user enjoys the app.
        Preferences.timesViewedThemes = 2
        const preview = open("DetailedThemeView", { theme: Catalog.model("FeaturedThemes").get(1) })
        const enjoyment = findChild(preview, "enjoymentAlert")
        waitShown(enjoyment)
        click(alertButton(enjoyment, "No :("))
        waitGone(enjoyment)
        const feedback = findChild(preview, "negativeFeedbackAlert")
        waitShown(feedback)
        click(alertButton(feedback, "No"))
        waitGone(feedback)
        verify(whollyOnScreen(findChild(preview, "nextButton")))
    }

    function test_installGuidePromptAndAlert() {
        start(true)
        const preview = open("DetailedThemeView", { theme: Catalog.model("FeaturedThemes").get(1) })
        click(findChild(preview, "nextButton"))
        const guide = waitForScreen("SaveShortcutView")
        // Undecided access: the guide asks at once; the user refuses.
        const prompt = findChild(guide, "photoAccessPrompt")
        waitShown(prompt)
        click(findChild(prompt.contentItem, "dontAllowButton"))
        waitGone(prompt)

        click(findChild(guide, "saveButton"))
        const denied = findChild(guide, "photosAccessAlert")
        waitShown(denied)
        click(alertButton(denied, "Open Settings"))
        waitGone(denied)
        // Our stand-in for the app's page of the system settings.
        waitShown(prompt)
        compare(prompt.mode, "settings")
        click(findChild(prompt.contentItem, "doneButton"))
        waitGone(prompt)
        verify(whollyOnScreen(findChild(guide, "saveButton")))
    }
}
