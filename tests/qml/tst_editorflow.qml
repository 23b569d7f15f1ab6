import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// A custom theme from start to finish with the mouse and keyboard: My Themes' "+" menu,
// the blank editor, a name, a background picture, a symbol picture, "Next", the
// preview, the install guide's save, and the theme on My Themes under "Filter Custom".
EditorTestCase {
    id: testCase
    name: "EditorFlow"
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

    function test_customThemeFromMyThemes() {
        Fixture.clearFavorites()
        Fixture.setApps(2)
        Fixture.setDevice("phone", 17.4)
        Fixture.setPhotoStatus("authorized")
        Preferences.hasShownVireoPromotion = true
        Preferences.timesViewedThemes = 0
        Preferences.returnAfterInstall = true
        Fixture.clearRecords()
        JsonLists.recordInstalledTheme(Catalog.themeNamed("Vines"))

        const root = createTemporaryObject(app, testCase)
        const home = waitForScreenAtRest("MyThemesGalleryView")
        click(findChild(home, "addMenuButton"))
        const menu = findChild(home, "addMenu")
        tryCompare(menu, "opened", true)
        click(findChild(menu, "customThemeEntry"))
        const editor = waitForScreenAtRest("CustomThemeView")
        compare(Navigation.screenAt(0), "CustomThemeView")

        clickIn(editor, "themeNameField")
        typeText("Night Garden")

        clickIn(editor, "backgroundImageLink")
        const backgrounds = waitForScreenAtRest("BackgroundListView")
        const picture = tilesOf(backgrounds, "Nature")[1]
        const pictureName = tileName(picture)
        click(picture)
        waitForScreenAtRest("CustomThemeView")

        clickIn(editor, "symbolImageLink")
        const symbols = waitForScreenAtRest("SymbolImageListView")
        const fill = tilesOf(symbols, "Abstract")[0]
        reveal(symbols, fill)
        const fillName = tileName(fill)
        click(fill)
        waitForScreenAtRest("CustomThemeView")
        verify(findChild(findChild(editor, "symbolImageLink"), "trailingPreview").visible)

        click(findChild(editor, "nextButton"))
        const preview = waitForScreenAtRest("DetailedThemeView")
        compare(preview.theme.title, "Night Garden")
        compare(preview.theme.imageName, pictureName)
        compare(preview.theme.maskedImage, fillName)

        click(findChild(preview, "nextButton"))
        const guide = waitForScreenAtRest("SaveShortcutView")
        click(findChild(guide, "saveButton"))
        tryCompare(Exporter, "busy", false, 10000)
        compare(Fixture.addedPictures().length, 2)
        const installed = Array.from(Fixture.sentSignals()).filter(s => s.name === "ThemeInstalled")
        compare(installed.length, 1)
        compare(installed[0].parameters.isCustomTheme, "true")

        Navigation.popToRoot()
        const back = waitForScreenAtRest("MyThemesGalleryView")
        click(findChild(back, "filterMenuButton"))
        const filters = findChild(back, "filterMenu")
        tryCompare(filters, "opened", true)
        click(findChild(filters, "filterCustom"))
        tryCompare(filters, "visible", false)
        const grid = findChild(back, "myThemesGrid")
        tryCompare(grid, "count", 1)
        compare(back.shownThemes.get(0).title, "Night Garden")
        compare(back.shownThemes.get(0).isCustomTheme, true)
        const cell = findAll(grid, c => c.objectName === "myThemeCell")[0]
        verify(onScreen(cell))
        verify(root)
    }
}
