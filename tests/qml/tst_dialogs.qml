import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Common
import Lumora.Shell

// Every dialog, sheet, menu and picker of the app, opened the way a user opens it on a
// fresh install, seen on screen, and closed again. A QML module missing from the machine
// shows here as a screen or a chooser that cannot be built.
TestCase {
    id: testCase
    name: "Dialogs"
    when: windowShown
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
    function currentScreen() {
        return Router.currentStack ? Router.currentStack.currentItem : null
    }
    function waitForScreen(name) {
        tryVerify(() => currentScreen() && currentScreen().objectName === name && !Router.currentStack.busy, 5000,
                  "screen " + name)
        return currentScreen()
    }
    // Opens a screen the way a link does; fails when the screen cannot be built.
    function open(name, properties) {
        verify(Router.push(name, properties ?? {}), "could not open " + name)
        return waitForScreen(name)
    }

    // Shown, not see-through, not empty, and inside the window.
    function onScreen(item) {
        if (!item || !item.visible || item.opacity <= 0 || item.width <= 0 || item.height <= 0)
            return false
        const p = item.mapToItem(null, 0, 0)
        return p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= item.Window.width + 0.5
                && p.y + item.height <= item.Window.height + 0.5
    }
    function click(item) {
        verify(item, "nothing to click")
        tryVerify(() => onScreen(item), 3000, item.objectName + " is not on screen")
        verify(item.enabled, item.objectName + " is disabled")
        mouseClick(item)
    }
    function waitShown(popup) {
        verify(popup)
        tryCompare(popup, "opened", true)
        verify(onScreen(popup.contentItem), (popup.objectName || "popup") + " is not on screen")
    }
    function waitGone(popup) {
        tryCompare(popup, "visible", false)
    }
    // A visible item anywhere under `parent` that `test` accepts, depth first.
    function findShown(parent, test) {
        // A list property: indexable, not iterable, on this Qt.
        const children = parent.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible)
                continue
            if (test(child))
                return child
            const found = findShown(child, test)
            if (found)
                return found
        }
        return null
    }
    function overlayText(text) {
        return findShown(testCase.Overlay.overlay, item => item.text === text)
    }
    function alertButton(alert, text) {
        return findChild(alert.contentItem, "alertButton:" + text)
    }

    // The custom icons row sits at the end of the library: wheel down until the control
    // named is on screen.
    function scrollTo(library, name) {
        const scroller = findChild(library, "iconScroller")
        const target = findChild(library, name)
        verify(target)
        for (let i = 0; i < 200 && !onScreen(target); ++i) {
            mouseWheel(scroller, scroller.width / 2, scroller.height / 2, 0, -360)
            wait(50) // the wheel scrolls smoothly: let it move before the next notch
        }
        tryVerify(() => onScreen(target) && !scroller.contentItem.moving, 3000, name + " not reached")
        return target
    }
    // The icon library with no imported icon (the data folder lives as long as this file).
    function openLibrary() {
        start(true)
        const library = open("IconListView")
        const store = findChild(library, "imagePicker").parent.viewModel
        for (const icon of store.icons)
            store.deleteIcon(icon.iconName)
        store.loadIcons()
        compare(store.icons.length, 0)
        return library
    }

    function test_firstRunGalleryCover() {
        const first = start(false)
        click(findChild(first, "NoFavoritesButton"))
        const gallery = waitForScreen("GalleryView")
        // The cover slides up; wait until it stands.
        tryVerify(() => gallery.mapToItem(null, 0, 0).y < 1 && onScreen(gallery), 5000, "gallery in place")
        click(findChild(gallery, "closeButton"))
        tryVerify(() => !gallery.visible || !onScreen(gallery), 3000, "gallery still up")
        tryVerify(() => onScreen(findChild(first, "NoFavoritesButton")))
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
                verify(onScreen(findChild(menu, entry)), entry + " is not on screen")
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
        tryVerify(() => onScreen(empty))
        compare(empty.children[0].text, "No themes found \u{1F440}")
        for (let i = 0; i < empty.children.length; ++i)
            compare(empty.children[i].font.family, "Inter")
    }

    // The chooser the toolkit builds needs modules of its own (the folder model among
    // them); a missing one shows as the picker's error.
    function test_importCustomIconChooser() {
        const library = openLibrary()
        const picker = findChild(library, "imagePicker")
        const row = picker.parent
        for (let round = 0; round < 2; ++round) {
            click(scrollTo(library, "importCustomIcon"))
            compare(picker.errorString, "")
            tryVerify(() => picker.showing)
            tryVerify(() => overlayText("Choose a Picture") !== null, 3000, "chooser title not shown")
            verify(onScreen(overlayText("Choose a Picture")))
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
        ignoreWarning(/Error loading the picture chooser: .*Lumora\.NotInstalled/)
        click(scrollTo(library, "importCustomIcon"))
        const alert = findChild(picker, "pickerUnavailable")
        waitShown(alert)
        verify(picker.errorString.indexOf("Lumora.NotInstalled") >= 0, picker.errorString)
        compare(alert.title, "Can't Choose Pictures")
        compare(overlayText("Choose a Picture"), null)
        click(alertButton(alert, "OK"))
        waitGone(alert)
        compare(picker.showing, false)
        compare(picker.parent.showingImagePicker, false)
        // Still there and usable.
        compare(currentScreen(), library)
        verify(onScreen(findChild(library, "importCustomIcon")))
    }

    function test_customIconAlerts_data() {
        return [
            { tag: "information", title: "Custom Icons", close: "alertOK" },
            { tag: "delete", title: "Delete Icon?", close: "alertCancel" },
        ]
    }
    function test_customIconAlerts(data) {
        const library = openLibrary()
        const row = findChild(library, "imagePicker").parent
        verify(row.viewModel.importPicture(Qt.resolvedUrl("data/logo.png")).alert === "")
        compare(row.viewModel.icons.length, 1)
        const alert = findChild(row, "customAlert")
        if (data.tag === "information") {
            click(scrollTo(library, "customInfo"))
        } else {
            const tile = scrollTo(library, "custom:" + row.viewModel.icons[0].iconName)
            mousePress(tile)
            wait(700)
            mouseRelease(tile)
        }
        waitShown(alert)
        compare(alert.title, data.title)
        click(findChild(alert, data.close))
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
        verify(onScreen(findChild(preview, "nextButton")))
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
        verify(onScreen(findChild(guide, "saveButton")))
    }
}
