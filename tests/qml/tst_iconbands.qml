import QtQuick
import QtTest
import Lumora.Testing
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
            theme: Fixture.theme({ title: "Ocean", iconColor: "FFFFFF", backgroundColor: "2F6FED" })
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
            compare(bands.bands[i].count, data.tiles)
            verify(band.running)
            // Six copies of the content keep the band filled while it moves.
            compare(findAll(band, item => item.sourceComponent === band.content).length, 6)
        }
    }

    // Once drawn, every tile shows its symbol on screen, not only its background: a band
    // kept as one picture that missed its symbols arriving would show bare tiles.
    function test_symbolsShowOnScreen() {
        const bands = createTemporaryObject(flow, testCase)
        const glyphs = findAll(bands, item => item.objectName === "tileGlyph")
        verify(glyphs.length > 0)
        tryVerify(() => glyphs.every(g => g.ready), 10000)
        const shown = glyphs.filter(g => {
            const p = g.mapToItem(testCase, 0, 0)
            return p.x >= 0 && p.x + g.width <= testCase.width && p.y >= 0 && p.y + g.height <= bands.height
        })
        verify(shown.length >= 3)
        // The grab draws a frame of the scene as it is now, the last symbols included.
        const image = grabImage(testCase)
        for (const g of shown.slice(0, 3)) {
            const p = g.mapToItem(testCase, 0, 0)
            // The symbols are white on a blue tile.
            let white = 0
            for (let y = Math.ceil(p.y); y < p.y + g.height; y += 2)
                for (let x = Math.ceil(p.x); x < p.x + g.width; x += 2) {
                    const c = image.pixel(x, y)
                    if (c.r > 0.9 && c.g > 0.9 && c.b > 0.9)
                        ++white
                }
            verify(white > 20, "tile at " + Math.round(p.x) + "," + Math.round(p.y) + ": " + white + " white pixels")
        }
    }

    // Four content widths (1400 points) in 200 seconds at constant speed, then again from 0.
    function test_slidePosition_data() {
        return [
            { tag: "start", ms: 0, offset: 0 },
            { tag: "a quarter", ms: 50000, offset: -350 },
            { tag: "half", ms: 100000, offset: -700 },
            { tag: "just before the end", ms: 199900, offset: -1399.3 },
            { tag: "starts again", ms: 200000, offset: 0 },
            { tag: "second cycle", ms: 250000, offset: -350 }
        ]
    }

    function test_slidePosition(data) {
        const band = findChild(createTemporaryObject(flow, testCase), "band0")
        compare(band.clock.distance, 1400)
        compare(band.clock.duration, 200000)
        fuzzyCompare(band.clock.offsetAt(data.ms), data.offset, 1)
    }

    function test_slideMovesOnScreenAndRestartsWhenShownAgain() {
        const made = Date.now()
        const band = findChild(createTemporaryObject(flow, testCase), "band0")
        verify(band.running)
        tryVerify(() => band.xOffset < 0, 10000)
        // No further than the clock's pace allows for the time since the band was made
        // (however long that was here): it slides, it does not jump.
        verify(band.xOffset >= band.clock.offsetAt(Date.now() - made) - 1, band.xOffset)
        // Whole device pixels, a step at a time: at a few points a second the band need
        // not be drawn every frame.
        const ratio = band.clock.pixelRatio
        compare(Math.round(band.xOffset * ratio), band.xOffset * ratio)
        verify(band.clock.stepInterval > 16)
        band.visible = false
        verify(!band.running)
        band.visible = true
        verify(band.running)
        compare(band.xOffset, 0)
    }

    function test_multicolorThemes() {
        const bands = createTemporaryObject(multicolor, testCase)
        const all = []
        for (let b = 0; b < 3; ++b) {
            const band = bands.bands[b]
            for (let i = 0; i < band.count; ++i)
                all.push({ theme: band.theme(i), symbol: band.symbol(i) })
        }
        compare(all.length, 18)
        const golden = all[0]
        compare(golden.symbol, "gearshape.fill")
        compare(golden.theme.title, "Golden Clouds")
        compare(golden.theme.backgroundImage, true)
        compare(golden.theme.imageName, "GoldenClouds")
        compare(golden.theme.backgroundColor, "FFFFFF")
        const vines = all[1]
        compare(vines.theme.backgroundImage, false)
        compare(vines.theme.backgroundColor, "F1D0A4")
        compare(vines.theme.iconColor, "553D34")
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
