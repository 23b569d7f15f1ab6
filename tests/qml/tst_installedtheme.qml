import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell

// An installed theme: "Reapply Theme" opens its preview; "Remove Theme" takes it off the
// installed themes and closes the screen.
TestCase {
    id: testCase
    name: "InstalledTheme"
    when: windowShown
    // Screens made here are parented to the test case, so it must be shown.
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    Component {
        id: stack
        NavigationStack {
            width: 393
            height: 852
            navigation: Navigation
            initialItem: Item {}
        }
    }

    function installed() {
        JsonLists.recordInstalledTheme(Fixture.theme({ id: "00000000-0000-4000-8000-0000000000cc", title: "Ocean", iconColor: "FFFFFF",
                                         backgroundColor: "2F6FED", imageName: "", backgroundImage: false,
                                         isCustomTheme: false }))
        JsonLists.recordInstalledTheme(Fixture.theme({ id: "00000000-0000-4000-8000-0000000000dd", title: "Sand", iconColor: "000000",
                                         backgroundColor: "E9E0CE", imageName: "", backgroundImage: false,
                                         isCustomTheme: false }))
        return JsonLists.favoritesList.get(0)
    }

    function init() {
        Fixture.clearFavorites()
        Fixture.setApps(2)
    }

    function test_removeTheme() {
        const nav = createTemporaryObject(stack, testCase)
        const theme = installed()
        Navigation.pushDetailedMyTheme(theme)
        tryCompare(nav, "busy", false)
        const page = nav.currentItem
        compare(page.objectName, "DetailedMyThemeView")
        compare(findChild(page, "animatedIconsFlow").height, 300)
        // The screen names the theme it shows, under its bands.
        const title = findChild(page, "themeTitle")
        compare(title.text, theme.title)
        verify(title.visible && title.y >= findChild(page, "animatedIconsFlow").height)
        mouseClick(findChild(page, "removeButton"))
        compare(Array.from(JsonLists.favoritesList.toList()).map(t => t.title), ["Sand"])
        tryCompare(Navigation, "depth", 0)
    }

    function test_reapplyOpensThePreview() {
        const nav = createTemporaryObject(stack, testCase)
        const theme = installed()
        Navigation.pushDetailedMyTheme(theme)
        tryCompare(nav, "busy", false)
        mouseClick(findChild(nav.currentItem, "reapplyButton"))
        tryCompare(nav, "busy", false)
        compare(nav.currentItem.objectName, "DetailedThemeView")
        compare(nav.currentItem.theme.title, "Ocean")
        Navigation.popToRoot()
    }
}
