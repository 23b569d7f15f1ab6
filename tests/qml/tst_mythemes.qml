import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell

// My Themes: which installed themes it shows and in what order, the filter, the toolbar
// by system version, the promotion's trigger.
Item {
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    TestCase {
        id: testCase
        name: "MyThemes"
        when: windowShown

        readonly property var solid: Catalog.model("SolidThemes").toList()

        function install(n, customEvery) {
            for (let i = 0; i < n; ++i) {
                JsonLists.recordInstalledTheme(Fixture.changed(solid[i], { isCustomTheme: customEvery > 0 && i % customEvery === 0 }))
            }
        }
        function open() {
            // My Themes is its stack's root, as in the app.
            const page = stack.replace(null, Router.component("MyThemesGalleryView"), {}, StackView.Immediate)
            verify(page)
            return page
        }
        // What the grid holds, top to bottom.
        function titles(page) {
            const shown = []
            for (let i = 0; i < page.shownThemes.count; ++i)
                shown.push(page.shownThemes.get(i).title)
            compare(findChild(page, "myThemesGrid").count, shown.length)
            return shown
        }
        // Picks an entry of the filter menu with the mouse, as the user does.
        function chooseFilter(page, entry) {
            tryCompare(stack, "busy", false)
            const button = findChild(page, "filterMenuButton")
            waitForRendering(button)
            mouseClick(button)
            const menu = findChild(page, "filterMenu")
            tryCompare(menu, "opened", true)
            mouseClick(findChild(menu, entry))
            tryCompare(menu, "visible", false)
        }

        function init() {
            Fixture.clearFavorites()
            Fixture.clearRecords()
            Fixture.setDevice("phone", 26)
            Preferences.shareAnalytics = true
            Preferences.hasShownVireoPromotion = false
            Preferences.appLaunchCount = 1
        }
        function cleanup() {
            Navigation.popToRoot()
            stack.pop(null, StackView.Immediate)
        }

        function test_newestFirst_data() {
            return [
                { tag: "three", count: 3, shown: 3, first: 2, last: 0 },
                // Only fifty fit; they are the fifty most recent, so nothing new is lost.
                { tag: "sixty", count: 60, shown: 50, first: 59, last: 10 },
            ]
        }
        function test_newestFirst(data) {
            install(data.count, 0)
            const page = open()
            const shown = titles(page)
            compare(shown.length, data.shown)
            compare(shown[0], solid[data.first].title)
            compare(shown[data.shown - 1], solid[data.last].title)
        }

        function test_filterCustom() {
            install(4, 0)
            const page = open()
            const empty = findChild(page, "emptyState")
            verify(!empty.visible)
            chooseFilter(page, "filterCustom")
            compare(titles(page), [])
            verify(empty.visible)
            // The menu button's tap, then the choice.
            compare(Fixture.hapticsPlayed(), ["impact light", "selection changed"])
            chooseFilter(page, "filterAll")
            compare(titles(page), [solid[3].title, solid[2].title, solid[1].title, solid[0].title])
            verify(!empty.visible)
            compare(Fixture.sentSignals(), [
                { name: "ThemeFilterSet", parameters: { filterType: "customThemes" } },
                { name: "ThemeFilterSet", parameters: { filterType: "allThemes" } },
            ])
        }

        function test_filterSignalNeedsAnalytics() {
            install(2, 0)
            Preferences.shareAnalytics = false
            const page = open()
            page.setFilter("customThemes")
            compare(Fixture.sentSignals(), [])
        }

        function test_customFilterShowsNewestCustomThemes() {
            // Every third theme of sixty is custom: 20 of them, newest first.
            install(60, 3)
            const page = open()
            chooseFilter(page, "filterCustom")
            const shown = titles(page)
            compare(shown.length, 20)
            compare(shown[0], solid[57].title)
            compare(shown[19], solid[0].title)
        }

        function test_listChangesWhileShown_data() {
            return [
                { tag: "all", filter: "allThemes", custom: false, top: "Fresh" },
                { tag: "custom, a custom theme", filter: "customThemes", custom: true, top: "Fresh" },
                { tag: "custom, a built-in theme", filter: "customThemes", custom: false, top: "" },
            ]
        }
        function test_listChangesWhileShown(data) {
            install(3, 0)
            const page = open()
            page.setFilter(data.filter)
            const t = Fixture.changed(solid[10], { title: "Fresh", isCustomTheme: data.custom })
            JsonLists.recordInstalledTheme(t)
            const shown = titles(page)
            compare(shown.length > 0 ? shown[0] : "", data.top)
        }

        function test_reappearingKeepsTheFilter() {
            install(3, 2)
            const page = open()
            page.setFilter("customThemes")
            Navigation.pushGallery(JsonLists)
            tryCompare(stack, "busy", false)
            Navigation.pop()
            tryCompare(stack, "busy", false)
            verify(stack.currentItem === page)
            compare(titles(page), [solid[2].title, solid[0].title])
        }

        function test_promotion_data() {
            return [
                { tag: "first launch", launches: 1, themes: 1, shown: false, offered: false },
                { tag: "second launch", launches: 2, themes: 1, shown: false, offered: true },
                { tag: "already shown", launches: 5, themes: 1, shown: true, offered: false },
                { tag: "no theme", launches: 5, themes: 0, shown: false, offered: false },
            ]
        }
        function test_promotion(data) {
            install(data.themes, 0)
            Preferences.appLaunchCount = data.launches
            Preferences.hasShownVireoPromotion = data.shown
            const page = open()
            wait(20)
            compare(page.showVireoPromotion, data.offered)
        }

        function test_promotionAnswered() {
            install(1, 0)
            Preferences.appLaunchCount = 2
            const page = open()
            page.promotionAnswered()
            verify(Preferences.hasShownVireoPromotion)
            compare(Fixture.sentSignals(), [{ name: "VireoPromotionShown", parameters: {} }])
            page.showVireoPromotion = false
            verify(!open().showVireoPromotion)
        }

        function test_toolbarSymbols_data() {
            return [
                { tag: "18", os: 18, gear: "gear.circle.fill", plus: "plus.circle.fill", filter: "line.3.horizontal.decrease.circle.fill" },
                { tag: "26", os: 26, gear: "gear", plus: "plus", filter: "line.3.horizontal.decrease" },
            ]
        }
        function test_toolbarSymbols(data) {
            install(1, 0)
            Fixture.setDevice("phone", data.os)
            const page = open()
            compare(findChild(page, "settingsLink").contentItem.name, data.gear)
            compare(findChild(page, "addMenuButton").contentItem.name, data.plus)
            compare(findChild(page, "filterMenuButton").contentItem.name, data.filter)
        }

        // The glass capsules at the top of the window keep clear of its edge, and the
        // toolbar's buttons sit inside them.
        function test_toolbarCapsulesKeepClearOfTheTop() {
            install(1, 0)
            Fixture.setDevice("phone", 26)
            const page = open()
            waitForRendering(page)
            for (const name of ["settingsLink", "filterMenuButton"]) {
                const button = findChild(page, name)
                let group = button.parent
                while (group && !findChild(group, "toolbarCapsule"))
                    group = group.parent
                const capsule = findChild(group, "toolbarCapsule")
                verify(capsule.visible, name)
                const c = capsule.mapToItem(null, 0, 0, capsule.width, capsule.height)
                const b = button.mapToItem(null, 0, 0, button.width, button.height)
                verify(c.y >= 4, name + ": capsule top at " + c.y)
                verify(c.y <= b.y && c.y + c.height >= b.y + b.height, name + " inside its capsule")
            }
        }

        function test_menuEntries() {
            install(1, 0)
            const page = open()
            // The settings are there.
            verify(findChild(page, "settingsLink").enabled)
            const gallery = findChild(page, "galleryEntry")
            verify(gallery.enabled)
            gallery.triggered()
            tryCompare(stack, "busy", false)
            compare(Navigation.depth, 1)
            compare(Navigation.screenAt(0), "GalleryView")
            compare(stack.currentItem.objectName, "GalleryView")
            // Read by name: the linter does not know the value's own type.
            const showXButtonKey = "showXButton"
            verify(!stack.currentItem[showXButtonKey])
        }

        // "Custom Theme" opens a blank editor as a value of the path.
        function test_customThemeEntry() {
            install(1, 0)
            const page = open()
            const entry = findChild(page, "customThemeEntry")
            verify(entry.enabled)
            entry.triggered()
            tryCompare(stack, "busy", false)
            compare(Navigation.depth, 1)
            compare(Navigation.screenAt(0), "CustomThemeView")
            compare(stack.currentItem.objectName, "CustomThemeView")
            // Read by name: the linter does not know the value's own type.
            const editorKey = "editor"
            compare(stack.currentItem[editorKey].customThemeName, "")
        }

        function test_cellPlaysMediumHaptic() {
            install(1, 0)
            Router.register("DetailedMyThemeView", Qt.createComponent("data/StubScreen.qml"))
            const page = open()
            const cell = findChild(page, "myThemeCell")
            verify(cell.enabled)
            mouseClick(cell)
            compare(Fixture.hapticsPlayed(), ["impact medium"])
            compare(Navigation.screenAt(0), "DetailedMyThemeView")
            // Read by name: the linter does not know the value's own type.
            const themeKey = "theme"
            compare(Navigation.propertiesAt(0)[themeKey].title, solid[0].title)
        }
    }
}
