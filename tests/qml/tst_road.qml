import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The road a new user walks: the first-run screen, "Get Started", "Skip" past the
// introduction, "Choose Theme" to the gallery for new users, a theme, its preview, the install guide, "Save Theme to Photos" with the
// photo prompt, and My Themes showing the theme, with its pictures in the library.
AppTestCase {
    id: testCase
    name: "Road"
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
    function test_road() {
        Fixture.clearFavorites()
        Fixture.setApps(3)
        Fixture.setDevice("phone", 26)
        Fixture.setPhotoStatus("notDetermined")
        Preferences.timesViewedThemes = 0
        Preferences.returnAfterInstall = true

        const root = createTemporaryObject(app, testCase)
        verify(findChild(root, "NoThemesView"))
        compare(JsonLists.favoritesList.count, 0)

        verify(findChild(root, "NoFavoritesButton").enabled)
        const gallery = openNewUserGallery(root)

        // The first tile of the first row.
        const row = findChild(gallery, "rowTiles")
        verify(row)
        tryVerify(() => row.count > 0)
        const tile = row.itemAtIndex(0)
        // Its title now: a theme read from a delegate is a view of that delegate's value,
        // and reads as undefined once the gallery that held it has gone.
        const title = tile.theme.title
        mouseClick(tile)
        const preview = waitForScreen("DetailedThemeView")
        compare(preview.theme.title, title)
        compare(Preferences.timesViewedThemes, 1)

        mouseClick(findChild(preview, "nextButton"))
        const guide = waitForScreen("SaveShortcutView")
        // Undecided access: the guide asks at once; the user allows.
        compare(Fixture.photoRequests(), 1)
        const prompt = findChild(guide, "photoAccessPrompt")
        tryCompare(prompt, "opened", true)
        mouseClick(findChild(prompt.contentItem, "allowButton"))
        tryCompare(prompt, "visible", false)

        mouseClick(findChild(guide, "saveButton"))
        tryCompare(Exporter, "busy", false, 10000)
        // Three pictures, 500 points at the display's scale, in list order.
        const pictures = Fixture.addedPictures()
        compare(pictures.length, 3)
        compare(pictures.map(p => p.title), ["App 1", "App 2", "App 3"])
        for (const p of pictures) {
            compare(p.width, 1500)
            compare(p.height, 1500)
            verify(p.bytes > 0)
        }
        compare(Fixture.openedUrls().filter(u => u.startsWith("shortcuts:") || u.startsWith("https:")).length, 1)
        const installed = Fixture.sentSignals().filter(s => s.name === "ThemeInstalled")
        compare(installed.length, 1)
        compare(installed[0].parameters.themeTitle, title)

        // My Themes replaces the first-run screen and shows the theme.
        compare(JsonLists.favoritesList.count, 1)
        compare(JsonLists.favoritesList.get(0).title, title)
        tryVerify(() => findChild(root, "MyThemesGalleryView") !== null)
        const grid = findChild(root, "myThemesGrid")
        tryCompare(grid, "count", 1)
        Navigation.popToRoot()
    }
}
