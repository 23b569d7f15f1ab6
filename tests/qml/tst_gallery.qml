import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import Lumora.Catalog
import "support"

// The gallery: its rows, the wallpaper row's rules, the compact layout, the links out,
// its signal and its close button.
Item {
    id: root
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    AppTestCase {
        id: testCase
        name: "Gallery"

        function openGallery(properties) {
            const page = stack.push(Router.component("GalleryView"), properties ?? {}, StackView.Immediate)
            verify(page)
            return page
        }
        // The gallery's entries of a kind, as { title, categories } in order.
        function sections(page, kind) {
            const model = page.sections
            const out = []
            for (let i = 0; i < model.count; ++i) {
                if (model.kindAt(i) === kind)
                    out.push({ title: model.titleAt(i), categories: model.categoriesAt(i) })
            }
            return out
        }

        function init() {
            Fixture.clearRecords()
            Fixture.setDevice("phone", 26)
            Fixture.setWallpaperThemes([])
            Preferences.shareAnalytics = true
            Preferences.compactGallery = false
            Preferences.customWallpaper = ""
            Preferences.hideWallpaperThemes = false
            root.width = 393
        }
        function cleanup() {
            Navigation.popToRoot()
            stack.pop(null, StackView.Immediate)
        }

        function test_wallpaperRow_data() {
            return [
                { tag: "no wallpaper", wallpaper: "", themes: 5, hide: false, shown: false },
                { tag: "no themes", wallpaper: "customWallpaper.jpg", themes: 0, hide: false, shown: false },
                { tag: "hidden", wallpaper: "customWallpaper.jpg", themes: 5, hide: true, shown: false },
                { tag: "all three", wallpaper: "customWallpaper.jpg", themes: 5, hide: false, shown: true },
            ]
        }
        function test_wallpaperRow(data) {
            Preferences.customWallpaper = data.wallpaper
            Preferences.hideWallpaperThemes = data.hide
            Fixture.setWallpaperThemes(Catalog.model("GradientThemes").toList().slice(0, data.themes))
            const page = openGallery()
            const slim = sections(page, GallerySectionModel.SlimRow).map(s => s.title)
            compare(slim, data.shown ? ["Featured", "Wallpaper-Inspired"] : ["Featured"])
            // Nothing else takes its place: the categories follow the featured row.
            compare(page.sections.titleAt(data.shown ? 3 : 2), "Duotone")
        }

        function test_wallpaperRowFollowsTheSetting() {
            Preferences.customWallpaper = "customWallpaper.jpg"
            Fixture.setWallpaperThemes(Array.from(Catalog.model("GradientThemes").toList()).slice(0, 5))
            const page = openGallery()
            compare(sections(page, GallerySectionModel.SlimRow).length, 2)
            Preferences.hideWallpaperThemes = true
            compare(sections(page, GallerySectionModel.SlimRow).length, 1)
        }

        function test_rows() {
            const page = openGallery()
            compare(sections(page, GallerySectionModel.Row).map(s => s.title), [
                "Duotone", "Hand-Drawn", "Floral", "Abstract", "Nature", "Retro Waves",
                "Dark Mode", "Gradients", "Glitter", "Stripes", "Solid Colors", "Pride"
            ])
            const list = findChild(page, "galleryList")
            // The featured row, then the first category row: ten of Duotone's 39.
            let rows = []
            tryVerify(() => (rows = findAll(list.contentItem, c => c.objectName === "rowTiles")).length >= 2)
            rows.sort((a, b) => a.mapToItem(list.contentItem, 0, 0).y - b.mapToItem(list.contentItem, 0, 0).y)
            compare(rows[0].count, 10)
            compare(rows[1].count, 10)
        }

        function test_compactLayout_data() {
            return [
                { tag: "phone", width: 393, columns: 2, lines: 6 },
                { tag: "tablet", width: 820, columns: 4, lines: 3 },
            ]
        }
        function test_compactLayout(data) {
            root.width = data.width
            Preferences.compactGallery = true
            const page = openGallery()
            compare(sections(page, GallerySectionModel.Row).length, 0)
            compare(sections(page, GallerySectionModel.CategoriesHeader).length, 1)
            compare(page.compactColumns, data.columns)
            const lines = sections(page, GallerySectionModel.CategoryCards)
            compare(lines.length, data.lines)
            const titles = []
            for (const line of lines)
                for (let i = 0; i < line.categories.count; ++i)
                    titles.push(line.categories.titleAt(i))
            compare(titles, [
                "Duotone", "Hand-Drawn", "Floral", "Abstract", "Nature", "Retro Waves",
                "Dark Mode", "Gradients", "Glitter", "Stripes", "Solid Colors", "Pride"
            ])
        }

        function test_layoutFollowsTheSetting() {
            const page = openGallery()
            compare(sections(page, GallerySectionModel.Row).length, 12)
            Preferences.compactGallery = true
            compare(sections(page, GallerySectionModel.Row).length, 0)
        }

        function test_compactCategoryOpensAllSolidThemes() {
            Preferences.compactGallery = true
            const page = openGallery()
            const list = findChild(page, "galleryList")
            // "Solid Colors" is the eleventh category: scroll until its card is built.
            let card = null
            tryVerify(() => {
                list.contentY = Math.min(list.contentY + 200, Math.max(0, list.contentHeight - list.height))
                card = findAll(list.contentItem, c => c.objectName === "categoryCard" && c.title === "Solid Colors")[0] ?? null
                return card !== null
            }, 5000)
            card.clicked()
            tryCompare(stack, "busy", false)
            const detail = stack.currentItem
            compare(detail.objectName, "CompactCategoryDetailView")
            compare(detail.title, "Solid Colors")
            compare(findChild(detail, "categoryGrid").count, 97)
            // A screen-carrying link: the path stays empty.
            compare(Navigation.depth, 0)
        }

        function test_seeAllPushesTheWholeCategory() {
            const page = openGallery()
            const list = findChild(page, "galleryList")
            let duotone = null
            tryVerify(() => (duotone = findAll(list.contentItem, c => c.objectName === "seeAll" && c.parent.gallerytitle === "Duotone")[0] ?? null) !== null)
            duotone.clicked()
            tryCompare(stack, "busy", false)
            compare(Navigation.screenAt(0), "AllCategoryView")
            const detail = stack.currentItem
            compare(detail.title, "Duotone")
            compare(findChild(detail, "categoryGrid").count, Catalog.model("DuotoneThemes").count)
        }

        function test_galleryOpened_data() {
            return [{ tag: "on", share: true, sent: 1 }, { tag: "off", share: false, sent: 0 }]
        }
        function test_galleryOpened(data) {
            Preferences.shareAnalytics = data.share
            Navigation.pushGallery(JsonLists)
            tryCompare(stack, "busy", false)
            wait(20) // an appearance is announced once the push is over
            compare(Fixture.sentSignals().filter(s => s.name === "GalleryOpened").length, data.sent)
        }

        function test_closeButton_data() {
            return [
                { tag: "pushed", x: false, os: 26, symbol: "xmark" },
                { tag: "new users, 26", x: true, os: 26, symbol: "xmark" },
                { tag: "new users, 18", x: true, os: 18, symbol: "xmark.circle.fill" },
            ]
        }
        function test_closeButton(data) {
            Fixture.setDevice("phone", data.os)
            let closed = 0
            const page = openGallery({ showXButton: data.x, dismiss: function () { closed += 1 } })
            const button = findChild(page, "closeButton")
            compare(button.visible, data.x)
            compare(button.contentItem.name, data.symbol)
            if (data.x) {
                mouseClick(button)
                compare(closed, 1)
            }
        }

        // On glass the lone close symbol sits in a circle centred on it, not a squat oval.
        function test_closeButtonSitsInACircle() {
            const page = openGallery({ showXButton: true, dismiss: function () {} })
            const button = findChild(page, "closeButton")
            waitForRendering(button)
            let group = button.parent
            while (group && !findChild(group, "toolbarCapsule"))
                group = group.parent
            const capsule = findChild(group, "toolbarCapsule")
            verify(capsule.visible)
            compare(capsule.width, capsule.height)
            const c = capsule.mapToItem(null, capsule.width / 2, capsule.height / 2)
            const b = button.mapToItem(null, button.width / 2, button.height / 2)
            fuzzyCompare(b.x, c.x, 0.5)
            fuzzyCompare(b.y, c.y, 0.5)
            // The symbol keeps its size, clear of the circle's rim.
            compare(button.contentItem.width, 18)
            compare(button.contentItem.height, 18)
        }
    }
}
