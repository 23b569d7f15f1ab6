import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell

// The root: the first-run screen while nothing is installed, My Themes otherwise,
// switching live, and a stack that comes up while the path holds entries shows them.
Item {
    width: 393
    height: 852

    ScreenRegistry {}

    MyThemesView {
        id: home
        anchors.fill: parent
    }

    TestCase {
        name: "RootView"
        when: windowShown

        function shown() { return findChild(home, "NoThemesView") ? "NoThemesView" : (findChild(home, "MyThemesGalleryView") ? "MyThemesGalleryView" : "") }

        function init() {
            Navigation.popToRoot()
            Fixture.clearFavorites()
        }

        function test_firstThemeAndLastRemoval() {
            tryVerify(() => shown() === "NoThemesView")
            const theme = Catalog.model("FeaturedThemes").get(0)
            JsonLists.recordInstalledTheme(theme)
            tryVerify(() => shown() === "MyThemesGalleryView")
            // Read by name: the linter does not know the value's own type.
            const idKey = "id"
            JsonLists.removeTheme(JsonLists.favoritesList.get(0)[idKey])
            tryVerify(() => shown() === "NoThemesView")
        }

        function test_newStackShowsThePathItFinds() {
            tryVerify(() => shown() === "NoThemesView")
            // The gallery opened for new users pushed a theme's category on the shared path.
            Navigation.pushCategoryDetail("Duotone", Catalog.model("DuotoneThemes").toList())
            JsonLists.recordInstalledTheme(Catalog.model("FeaturedThemes").get(1))
            tryVerify(() => shown() === "MyThemesGalleryView")
            const stack = Router.currentStack
            tryCompare(stack, "depth", 2)
            compare(stack.currentItem.objectName, "AllCategoryView")
            // Emptying the path shows My Themes.
            Navigation.popToRoot()
            tryCompare(stack, "depth", 1)
        }
    }
}
