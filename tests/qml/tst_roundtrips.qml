import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The whole app, driven by clicks and keys at the controls' places: every screen that is
// covered and uncovered again must still show its toolbar, the new-user gallery must
// close after a preview, and themes must install one after another without a restart.
AppTestCase {
    id: testCase
    name: "RoundTrips"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    Component {
        id: app
        ContentView {
            width: testCase.width // qmllint disable unqualified
            height: testCase.height // qmllint disable unqualified
        }
    }

    readonly property var solid: Catalog.model("SolidThemes").toList()

    function init() {
        Fixture.clearFavorites()
        Fixture.clearRecords()
        Fixture.setApps(3)
        Fixture.setDevice("phone", 26)
        Fixture.setPhotoStatus("authorized")
        Preferences.returnAfterInstall = true
        // The one-time promotion would sheet over My Themes from the second start on.
        Preferences.hasShownVireoPromotion = true
        // Well away from the enjoyment prompt's counts.
        Preferences.timesViewedThemes = 4
    }
    function cleanup() {
        Navigation.popToRoot()
        Fixture.setOpenableSchemes(["https", "http"])
        // A test that stopped short leaves no panel over the next one.
        Exporter.closeSaved()
    }

    function expectToolbar(screen, names) {
        for (const name of names)
            tryVerify(() => onScreen(findChild(screen, name)), 3000, name + " on screen on " + screen.objectName)
    }
    function expectMyThemesToolbar() {
        const page = waitForScreenAtRest("MyThemesGalleryView")
        expectToolbar(page, ["settingsLink", "addMenuButton", "filterMenuButton"])
        return page
    }
    function goBack() {
        clickNamed(currentScreen(), "backControl")
    }
    // A tile of the gallery's first row, once the row is built.
    function rowTile(gallery, index) {
        tryVerify(() => {
            const row = findChild(gallery, "rowTiles")
            return row && row.count > index && row.itemAtIndex(index)
        }, 3000, "gallery row built")
        return findChild(gallery, "rowTiles").itemAtIndex(index)
    }
    function firstRowTile(gallery) { return rowTile(gallery, 0) }
    function openGalleryFromMenu(page) {
        clickNamed(page, "addMenuButton")
        const entry = findChild(page, "galleryEntry")
        tryVerify(() => onScreen(entry), 3000, "menu open")
        mouseClick(entry)
        return waitForScreenAtRest("GalleryView")
    }
    // Gallery → a theme → "Next" → "Save Theme to Photos"; returns the saved theme's title
    // (read now: the tile is gone once the screen closes).
    function installFromGallery(gallery, pick) {
        const tile = rowTile(gallery, pick)
        const title = tile.theme.title
        mouseClick(tile)
        const preview = waitForScreenAtRest("DetailedThemeView")
        clickNamed(preview, "nextButton")
        const guide = waitForScreenAtRest("SaveShortcutView")
        clickNamed(guide, "saveButton")
        tryCompare(Exporter, "busy", false, 10000)
        return title
    }

    function test_myThemesKeepsItsToolbar() {
        JsonLists.recordInstalledTheme(solid[0])
        JsonLists.recordInstalledTheme(solid[1])
        createTemporaryObject(app, testCase)
        let page = expectMyThemesToolbar()

        // An installed theme and back.
        clickNamed(page, "myThemeCell")
        waitForScreenAtRest("DetailedMyThemeView")
        goBack()
        page = expectMyThemesToolbar()

        // The gallery, a preview, back twice.
        const gallery = openGalleryFromMenu(page)
        mouseClick(firstRowTile(gallery))
        waitForScreenAtRest("DetailedThemeView")
        goBack()
        waitForScreenAtRest("GalleryView")
        goBack()
        page = expectMyThemesToolbar()

        // "Remove Theme" closes the screen.
        clickNamed(page, "myThemeCell")
        clickNamed(waitForScreenAtRest("DetailedMyThemeView"), "removeButton")
        page = expectMyThemesToolbar()
        compare(JsonLists.favoritesList.count, 1)
        compare(Navigation.depth, 0)
    }

    // Escape goes back one screen, as the back control does.
    function test_escapeGoesBack() {
        JsonLists.recordInstalledTheme(solid[0])
        createTemporaryObject(app, testCase)
        const page = expectMyThemesToolbar()
        openGalleryFromMenu(page)
        keyClick(Qt.Key_Escape)
        expectMyThemesToolbar()
        compare(Navigation.depth, 0)
    }

    function test_twoInstallsInARow() {
        JsonLists.recordInstalledTheme(solid[0])
        createTemporaryObject(app, testCase)
        let page = expectMyThemesToolbar()
        const picturesBefore = Fixture.addedPictures().length

        for (const pick of [0, 1]) {
            const title = installFromGallery(openGalleryFromMenu(page), pick)
            // Viewed often enough: the save returns to My Themes, which shows the theme first.
            page = expectMyThemesToolbar()
            compare(Navigation.depth, 0)
            compare(JsonLists.favoritesList.get(JsonLists.favoritesList.count - 1).title, title)
            tryCompare(findChild(page, "myThemesGrid"), "count", 2 + pick)
        }
        compare(Fixture.sentSignals().filter(s => s.name === "ThemeInstalled").length, 2)
        compare(Fixture.addedPictures().length, picturesBefore + 6)
    }

    // The gallery for new users: a preview and back, then its close button (or Escape)
    // still closes it.
    function test_newUserGalleryCloses_data() {
        return [{ tag: "close button", key: false }, { tag: "escape", key: true }]
    }
    function test_newUserGalleryCloses(data) {
        const root = createTemporaryObject(app, testCase)
        let gallery = openNewUserGallery(root)
        expectToolbar(gallery, ["closeButton"])
        mouseClick(firstRowTile(gallery))
        waitForScreenAtRest("DetailedThemeView")
        goBack()
        gallery = waitForScreenAtRest("GalleryView")
        expectToolbar(gallery, ["closeButton"])
        if (data.key)
            keyClick(Qt.Key_Escape)
        else
            clickNamed(gallery, "closeButton")
        tryVerify(() => currentScreen() && findChild(root, "NoThemesView") && !onScreen(gallery), 3000, "cover closed")
        verify(onScreen(findChild(waitForScreenAtRest("NewUserAppsView"), "chooseThemeButton")))
    }

    // The first save from the new-user gallery, on the first preview: the save does not
    // count a view of its own and does not return to the root. The root switches to My
    // Themes, and the user stays on the install guide, now above the preview on My Themes'
    // stack, with the saved icons' panel naming the guide's steps as what comes next. Back
    // shows the preview (a real appearance, counted), then My Themes with the new theme.
    function test_firstInstallStaysOnTheGuide_data() {
        return [ { tag: "shortcuts open", schemes: ["shortcuts", "https", "file"], panel: false },
                 { tag: "nothing opens", schemes: ["file"], panel: true } ]
    }
    function test_firstInstallStaysOnTheGuide(data) {
        Fixture.setOpenableSchemes(data.schemes)
        Preferences.timesViewedThemes = 0
        const root = createTemporaryObject(app, testCase)
        const title = installFromGallery(openNewUserGallery(root), 0)
        // The save saw one view, so the path stays.
        compare(Navigation.depth, 1)
        const guide = waitForScreenAtRest("SaveShortcutView")
        compare(Router.currentStack.coverLevel, 0)
        compare(guide.theme.title, title)
        compare(Preferences.timesViewedThemes, 1)
        if (data.panel) {
            tryVerify(() => findChild(root, "savedIconsPanel") !== null)
            const panel = findChild(root, "savedIconsPanel")
            tryCompare(panel, "opened", true)
            verify(onScreen(findChild(panel.contentItem, "savedNextStep")))
            mouseClick(findChild(panel.contentItem, "alertButton:Done"))
            tryCompare(panel, "opened", false)
            compare(currentScreen(), guide)
        }
        goBack()
        const preview = waitForScreenAtRest("DetailedThemeView")
        compare(preview.theme.title, title)
        tryCompare(Preferences, "timesViewedThemes", 2)
        verify(!findChild(preview, "enjoymentAlert").visible)
        goBack()
        const myThemes = expectMyThemesToolbar()
        const cell = findChild(myThemes, "myThemeCell")
        verify(onScreen(cell))
        compare(cell.Accessible.name, title)
        compare(Preferences.timesViewedThemes, 2)
    }

    // The preview's remix control comes back with the preview after the new-app screen.
    function test_previewToolbarAfterNewApp() {
        JsonLists.recordInstalledTheme(solid[0])
        createTemporaryObject(app, testCase)
        const gallery = openGalleryFromMenu(expectMyThemesToolbar())
        mouseClick(firstRowTile(gallery))
        let preview = waitForScreenAtRest("DetailedThemeView")
        expectToolbar(preview, ["remixLink", "backControl"])
        clickNamed(preview, "addAppRow")
        waitForScreenAtRest("NewAppView")
        goBack()
        preview = waitForScreenAtRest("DetailedThemeView")
        expectToolbar(preview, ["remixLink", "backControl"])
    }

    // The gallery's large title scrolls away under a bar that then shows the title on
    // its own background; scrolled cards never show through the bar.
    function test_largeTitleScrollsIntoBar() {
        JsonLists.recordInstalledTheme(solid[0])
        createTemporaryObject(app, testCase)
        const gallery = openGalleryFromMenu(expectMyThemesToolbar())
        const inline = findChild(gallery, "inlineTitle")
        const barBackground = findChild(gallery, "barBackground")
        verify(!inline.visible)
        verify(!barBackground.visible)
        tryVerify(() => gallery.children.length > 0)

        const list = findChild(gallery, "galleryList")
        for (let i = 0; i < 6 && list.contentY + list.topMargin < 200; ++i)
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
        tryVerify(() => list.contentY + list.topMargin >= 200, 3000, "scrolled")
        tryVerify(() => inline.visible && inline.opacity > 0.9)
        verify(barBackground.visible)
        compare(inline.text, "Gallery")

        // The bar's pixels are its own colour, whatever scrolled under it.
        const bar = findChild(gallery, "navigationBar")
        const shot = grabImage(bar)
        const left = shot.pixel(4, bar.height / 2), right = shot.pixel(bar.width / 2 - 60, bar.height / 2)
        verify(Qt.colorEqual(left, right), "bar background even: " + left + " " + right)

        for (let i = 0; i < 10 && list.contentY + list.topMargin > 0; ++i)
            mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
        tryVerify(() => list.contentY + list.topMargin <= 0, 3000, "back at the top")
        tryVerify(() => !inline.visible)
    }
}
