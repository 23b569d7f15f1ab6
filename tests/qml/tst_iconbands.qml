import QtQuick
import QtTest
import Lumora.Common
import Lumora.Previews
import "support"

// The animated bands: tile size from the height offered, the slide's distance and speed,
// six copies per band, and the fixed themes of the empty My Themes screen.
AppTestCase {
    id: testCase
    name: "IconBands"
    // Screens made here are parented to the test case, so it must be shown.
    visible: true
    width: 393
    height: 852

    Component {
        id: flow
        AnimatedIconsFlow {
            width: 393
            height: 350
            theme: ({ title: "Ocean", iconColor: "FFFFFF", backgroundColor: "2F6FED" })
        }
    }
    Component {
        id: multicolor
        MulticolorAnimatedIcons {
            width: 393
            height: 350
        }
    }

    function test_bandGeometry_data() {
        return [ { tag: "flow", component: flow, tiles: 5 }, { tag: "multicolor", component: multicolor, tiles: 6 } ]
    }

    function test_bandGeometry(data) {
        const bands = createTemporaryObject(data.component, testCase)
        compare(bands.tileSize, 100)
        for (let i = 0; i < 3; ++i) {
            const band = findChild(bands, "band" + i)
            verify(band)
            compare(band.contentWidth, 350)
            compare(band.height, 100)
            compare(bands.bands[i].length, data.tiles)
            verify(band.running)
            // Six copies of the content keep the band filled while it moves.
            compare(findAll(band, item => item.sourceComponent === band.content).length, 6)
        }
    }

    function test_slideRunsFourContentWidthsIn200Seconds() {
        const bands = createTemporaryObject(flow, testCase)
        const band = findChild(bands, "band0")
        const slide = band.slide
        compare(slide.from, 0)
        compare(slide.to, -1400)
        compare(slide.duration, 200000)
        // Any negative count is stored as -1: for ever.
        verify(slide.loops < 0)
        compare(slide.easing.type, Easing.Linear)
        wait(100)
        verify(band.xOffset < 0)
        verify(band.xOffset > -10)
    }

    function test_multicolorThemes() {
        const bands = createTemporaryObject(multicolor, testCase)
        const all = bands.bands[0].concat(bands.bands[1], bands.bands[2])
        compare(all.length, 18)
        const golden = all[0]
        compare(golden.symbol, "gearshape.fill")
        compare(golden.theme.title, "Golden Clouds")
        compare(golden.theme.backgroundImage, true)
        compare(golden.theme.imageName, "GoldenClouds")
        compare(golden.theme.backgroundColor, "FFFFFF")
        const vines = all[1]
        compare(vines.theme.backgroundImage, false)
        compare(vines.theme.backgroundColor, "f1d0a4")
        compare(vines.theme.iconColor, "553d34")
        compare(vines.theme.hasForeground, true)
        compare(vines.theme.foregroundName, "DrawnVines")
        const daisies = all[9]
        compare(daisies.symbol, "photo.on.rectangle.fill")
        compare(daisies.theme.foregroundName, "Blue Daisies")
        compare(all[14].theme.imageName, "VerdantChessboard")
        compare(all[14].theme.iconColor, "294C28")
        for (const tile of all) {
            compare(tile.theme.isCustomTheme, false)
            compare(tile.theme.shadow, false)
            compare(tile.theme.opacity, 1)
        }
        // Fresh identifiers for every theme.
        compare(new Set(all.map(t => t.theme.id)).size, 18)
    }
}
