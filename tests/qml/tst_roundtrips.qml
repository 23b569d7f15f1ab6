import QtQuick
import QtTest
import Lumora.Common
import Lumora.Shell

// The whole app, driven by clicks and keys at the controls' places: every screen that is
// covered and uncovered again must still show its toolbar, the new-user gallery must
// close after a preview, and themes must install one after another without a restart.
TestCase {
    id: testCase
    name: "RoundTrips"
    when: windowShown
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    Component {
        id: app
        ContentView {
            width: testCase.width
            height: testCase.height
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
        // Well away from the enjoyment prompt's counts.
        Preferences.timesViewedThemes = 4
    }
    function cleanup() {
        Navigation.popToRoot()
    }

    function currentScreen() {
        return Router.currentStack ? Router.currentStack.currentItem : null
    }
    // The screen is on top and has come to rest (pushes slide in, covers slide up).
    function waitForScreen(name) {
        tryVerify(() => {
            const s = currentScreen()
            if (!s || s.objectName !== name || Router.currentStack.busy || !s.onScreen)
                return false
            const p = s.mapToItem(null, 0, 0)
            return Math.abs(p.x) < 1 && Math.abs(p.y) < 1
        }, 5000, "screen " + name)
        return currentScreen()
    }
    // What a user can see: shown, not see-through, its middle inside the window.
    function onScreen(item) {
        if (!item || !item.visible || item.width <= 0 || item.height <= 0 || item.opacity <= 0)
            return false
        const p = item.mapToItem(null, item.width / 2, item.height / 2)
        return p.x >= 0 && p.y >= 0 && p.x <= testCase.width && p.y <= testCase.height
    }
    function click(parent, name) {
        const item = findChild(parent, name)
        verify(item, name + " exists")
        tryVerify(() => onScreen(item), 3000, name + " on screen")
        verify(item.enabled, name + " enabled")
        mouseClick(item)
        return item
    }
    function expectToolbar(screen, names) {
        for (const name of names)
            tryVerify(() => onScreen(findChild(screen, name)), 3000, name + " on screen on " + screen.objectName)
    }
    function expectMyThemesToolbar() {
        const page = waitForScreen("MyThemesGalleryView")
        expectToolbar(page, ["settingsLink", "addMenuButton", "filterMenuButton"])
        return page
    }
    function goBack() {
        click(currentScreen(), "backControl")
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
        click(page, "addMenuButton")
        const entry = findChild(page, "galleryEntry")
        tryVerify(() => onScreen(entry), 3000, "menu open")
        mouseClick(entry)
        return waitForScreen("GalleryView")
    }
    // Gallery → a theme → "Next" → "Save Theme to Photos"; returns the theme saved.
    function installFromGallery(gallery, pick) {
        const tile = rowTile(gallery, pick)
        const theme = tile.theme
        mouseClick(tile)
        const preview = waitForScreen("DetailedThemeView")
        click(preview, "nextButton")
        const guide = waitForScreen("SaveShortcutView")
        click(guide, "saveButton")
        tryCompare(Exporter, "busy", false, 10000)
        return theme
    }

    function test_myThemesKeepsItsToolbar() {
        JsonLists.recordInstalledTheme(solid[0])
        JsonLists.recordInstalledTheme(solid[1])
        createTemporaryObject(app, testCase)
        let page = expectMyThemesToolbar()

        // An installed theme and back.
        click(page, "myThemeCell")
        waitForScreen("DetailedMyThemeView")
        goBack()
        page = expectMyThemesToolbar()

        // The gallery, a preview, back twice.
        const gallery = openGalleryFromMenu(page)
        mouseClick(firstRowTile(gallery))
        waitForScreen("DetailedThemeView")
        goBack()
        waitForScreen("GalleryView")
        goBack()
        page = expectMyThemesToolbar()

        // "Remove Theme" closes the screen.
        click(page, "myThemeCell")
        click(waitForScreen("DetailedMyThemeView"), "removeButton")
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
            const theme = installFromGallery(openGalleryFromMenu(page), pick)
            // Viewed often enough: the save returns to My Themes, which shows the theme first.
            page = expectMyThemesToolbar()
            compare(Navigation.depth, 0)
            compare(JsonLists.favoritesList.get(JsonLists.favoritesList.count - 1).title, theme.title)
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
        click(root, "NoFavoritesButton")
        let gallery = waitForScreen("GalleryView")
        expectToolbar(gallery, ["closeButton"])
        mouseClick(firstRowTile(gallery))
        waitForScreen("DetailedThemeView")
        goBack()
        gallery = waitForScreen("GalleryView")
        expectToolbar(gallery, ["closeButton"])
        if (data.key)
            keyClick(Qt.Key_Escape)
        else
            click(gallery, "closeButton")
        tryVerify(() => currentScreen() && findChild(root, "NoThemesView") && !onScreen(gallery), 3000, "cover closed")
        verify(onScreen(findChild(root, "NoFavoritesButton")))
    }

    // The first save from the new-user gallery, on the first preview: the save does not
    // count a view of its own and does not return to the root; the user is shown the
    // preview on My Themes' stack, which is a real appearance.
    function test_firstInstallCountsOnlyRealViews() {
        Preferences.timesViewedThemes = 0
        const root = createTemporaryObject(app, testCase)
        click(root, "NoFavoritesButton")
        const theme = installFromGallery(waitForScreen("GalleryView"), 0)
        // The save saw one view, so the path stays.
        compare(Navigation.depth, 1)
        const preview = waitForScreen("DetailedThemeView")
        compare(Router.currentStack.coverLevel, 0)
        compare(preview.theme.title, theme.title)
        tryCompare(Preferences, "timesViewedThemes", 2)
        verify(!findChild(preview, "enjoymentAlert").visible)
        goBack()
        expectMyThemesToolbar()
        compare(Preferences.timesViewedThemes, 2)
    }

    // The preview's remix control comes back with the preview after the new-app screen.
    function test_previewToolbarAfterNewApp() {
        JsonLists.recordInstalledTheme(solid[0])
        createTemporaryObject(app, testCase)
        const gallery = openGalleryFromMenu(expectMyThemesToolbar())
        mouseClick(firstRowTile(gallery))
        let preview = waitForScreen("DetailedThemeView")
        expectToolbar(preview, ["remixLink", "backControl"])
        click(preview, "addAppRow")
        waitForScreen("NewAppView")
        goBack()
        preview = waitForScreen("DetailedThemeView")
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
