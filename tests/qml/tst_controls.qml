import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Catalog
import Lumora.Shell
import "support"
import "support/contrast.js" as Contrast

// The shared bar buttons and the haptic button style, the prominent buttons' variants, the
// adaptive grids' column rule, the split button's two parts and the first-run screen's
// room rule.
Item {
    id: root
    width: 393
    height: 852

    ScreenRegistry {}

    Component { id: barButton; RoundedBarButton {} }
    Component { id: hapticButton; HapticButtonStyle { width: 60; height: 40; contentItem: Rectangle { color: "red" } } }
    Component { id: splitButton; SplitRoundedBarButtonForNewUsers { width: 393; text: "Choose Theme" } }
    Component { id: noThemes; NoThemesView {} }
    Component {
        id: symbolButtonOnPage
        Rectangle {
            property alias button: button
            color: "white"
            SymbolButton {
                id: button
                anchors.fill: parent
                symbol: "plus"
                tint: "black"
            }
        }
    }
    Component {
        id: prominentOnPage
        Rectangle {
            property alias button: button
            width: 200
            height: 90
            color: Style.background
            ProminentButton {
                id: button
                x: 20
                y: 20
                width: 160
                height: 50
            }
        }
    }
    Component { id: accessPrompt; PhotoAccessPrompt {} }
    Component { id: signalSpy; SignalSpy {} }
    Component {
        id: mainButton
        ProminentBarButton { text: "Request additional symbols"; sfsymbol: "hand.raised.fill"; glassHeight: 50; barHeight: 50; compactLabel: true }
    }
    Component {
        id: capsuleButton
        ProminentButton { text: "Done"; implicitWidth: 300; implicitHeight: 50; capsule: true }
    }
    Component {
        id: eagerGrid
        AdaptiveGrid {
            model: 7
            delegate: Rectangle { width: 20; height: 20; color: "red" }
        }
    }
    Component {
        id: lazyGrid
        Item {
            property alias grid: grid
            AdaptiveGridView {
                id: grid
                height: parent.height
                model: 7
                itemHeight: 20
                delegate: Rectangle { width: 20; height: 20; color: "red" }
            }
        }
    }

    Component {
        id: controlsOnRow
        Rectangle {
            property alias toggle: toggle
            property alias slider: slider
            width: 300
            height: 60
            AppSwitch { id: toggle; x: 10; y: 14 }
            AppSlider { id: slider; x: 80; y: 15; width: 200; from: 0; to: 1; value: 0.5 }
        }
    }
    Component {
        id: scrolledList
        Flickable {
            width: 200
            height: 200
            contentHeight: 2000
            ScrollBar.vertical: AppScrollBar {}
        }
    }
    Component {
        id: clearableField
        AppTextField { x: 10; y: 10; width: 250; placeholderText: "Search"; symbol: "magnifyingglass" }
    }

    Component {
        id: pageWithList
        ScreenPage {
            property alias list: list
            width: 393
            height: 600
            largeTitle: false
            title: "Page"
            ListView {
                id: list
                anchors.fill: parent
                model: 40
                delegate: Rectangle { width: 393; height: 50; color: "red" }
            }
        }
    }

    AppTestCase {
        name: "Controls"

        function init() {
            Fixture.clearRecords()
            Fixture.setDevice("phone", 26)
            Preferences.hapticFeedbackEnabled = true
        }
        function cleanup() {
            Navigation.popToRoot()
            Fixture.setAppearance("light")
        }


        function test_barButton_data() {
            return [
                { tag: "text only", symbol: "", width: 300, showsSymbol: false, labelWidth: 280 },
                { tag: "with symbol", symbol: "paintbrush.fill", width: 300, showsSymbol: true, labelWidth: 280 },
                { tag: "too narrow", symbol: "", width: 12, showsSymbol: false, labelWidth: 0 },
            ]
        }
        function test_barButton(data) {
            const button = createTemporaryObject(barButton, root, { text: "Save Theme to Photos", sfsymbol: data.symbol, width: data.width })
            compare(button.height, 55)
            const label = findChild(button, "barLabel")
            compare(label.width, data.labelWidth)
            compare(label.hasSymbol, data.showsSymbol)
        }

        // The main buttons: a glass capsule with symbol and text from version 26, the
        // rounded bar with the same symbol and text before, the text whole; either
        // answers a click.
        function test_mainButtonFollowsTheSystem_data() {
            return [
                { tag: "26", os: 26, shown: "glassLabel", hidden: "roundedBar", width: 300, height: 50 },
                { tag: "18", os: 18, shown: "roundedBar", hidden: "glassLabel", width: 300, height: 50 },
            ]
        }
        function test_mainButtonFollowsTheSystem(data) {
            Fixture.setDevice("phone", data.os)
            const button = createTemporaryObject(mainButton, root)
            compare(button.width, data.width)
            compare(button.height, data.height)
            const shown = findChild(button, data.shown)
            verify(onScreen(shown))
            verify(!findChild(button, data.hidden).visible)
            const label = data.os >= 26 ? shown : findChild(shown, "barLabel")
            verify(label.hasSymbol)
            compare(label.text, "Request additional symbols")
            // The compact row fits the whole text on the 300-point button.
            verify(!findChild(label, "barText").truncated)
            const clicked = signalSpy.createObject(button, { target: button, signalName: "clicked" })
            click(button)
            compare(clicked.count, 1)
        }

        // A capsule stays a capsule on older systems too; disabled, it either fades whole
        // or keeps its label on a grey fill at 70%.
        function test_capsuleVariants_data() {
            return [
                { tag: "26, enabled", os: 26, enabled: true, gray: false, opacity: 1, fill: "accent", fillOpacity: 1 },
                { tag: "18, enabled", os: 18, enabled: true, gray: false, opacity: 1, fill: "accent", fillOpacity: 1 },
                { tag: "18, disabled, faded", os: 18, enabled: false, gray: false, opacity: 0.45, fill: "accent", fillOpacity: 1 },
                { tag: "18, disabled, grey", os: 18, enabled: false, gray: true, opacity: 1, fill: "gray", fillOpacity: 0.7 },
                { tag: "26, disabled, grey", os: 26, enabled: false, gray: true, opacity: 1, fill: "gray", fillOpacity: 0.7 },
            ]
        }
        function test_capsuleVariants(data) {
            Fixture.setDevice("phone", data.os)
            const button = createTemporaryObject(capsuleButton, root, { enabled: data.enabled, grayWhenDisabled: data.gray })
            const fill = findChild(button, "prominentFill")
            compare(fill.radius, button.height / 2)
            fuzzyCompare(button.opacity, data.opacity, 0.001)
            fuzzyCompare(fill.opacity, data.fillOpacity, 0.001)
            verify(Qt.colorEqual(fill.color, data.fill === "gray" ? Style.gray : Style.accent))
            compare(button.contentItem.text, "Done")
            // Greyed, the label still reads on its fill laid over the page (white or black).
            for (const appearance of data.fill === "gray" ? ["light", "dark"] : []) {
                Fixture.setAppearance(appearance)
                const f = fill.color
                const laid = Qt.rgba(f.r * fill.opacity + Style.background.r * (1 - fill.opacity),
                                     f.g * fill.opacity + Style.background.g * (1 - fill.opacity),
                                     f.b * fill.opacity + Style.background.b * (1 - fill.opacity), 1)
                const ratio = Contrast.ratio(button.contentItem.color, laid)
                verify(ratio >= 4.5, appearance + ": label on its fill " + ratio.toFixed(2))
            }
            Fixture.setAppearance("light")
            const clicked = signalSpy.createObject(button, { target: button, signalName: "clicked" })
            mouseClick(button)
            compare(clicked.count, data.enabled ? 1 : 0)
        }

        // One column rule for both grids: as many columns of the minimum width as fit with
        // the spacing between them, at least one, sharing the width.
        function test_adaptiveColumns_data() {
            const rows = []
            for (const kind of ["eager", "lazy"]) {
                rows.push({ tag: kind + ", one exact column", kind: kind, width: 80, minimum: 80, columns: 1, columnWidth: 80 },
                          { tag: kind + ", just short of two", kind: kind, width: 167, minimum: 80, columns: 1, columnWidth: 167 },
                          { tag: kind + ", two exact", kind: kind, width: 168, minimum: 80, columns: 2, columnWidth: 80 },
                          { tag: kind + ", phone, default minimum", kind: kind, width: 361, minimum: undefined, columns: 4, columnWidth: 84.25 },
                          { tag: kind + ", narrower than the minimum", kind: kind, width: 50, minimum: 80, columns: 1, columnWidth: 50 },
                          { tag: kind + ", cards on a tablet", kind: kind, width: 788, minimum: 175, columns: 4, columnWidth: 191 })
            }
            return rows
        }
        function test_adaptiveColumns(data) {
            const props = data.minimum === undefined ? {} : { minimumColumnWidth: data.minimum }
            let grid
            if (data.kind === "eager") {
                grid = createTemporaryObject(eagerGrid, root, Object.assign({ width: data.width }, props))
            } else {
                // The lazy grid takes its parent's width less its margins.
                const holder = createTemporaryObject(lazyGrid, root, { width: data.width + 2 * Style.margin, height: 400 })
                grid = holder.grid
                for (const key in props)
                    grid[key] = props[key]
            }
            compare(grid.minimumColumnWidth, data.minimum ?? 80)
            compare(grid.columns, data.columns)
            fuzzyCompare(grid.columnWidth, data.columnWidth, 0.001)
            if (data.kind === "eager") {
                // The second item sits one column further on, or on the next line.
                waitForItemPolished(grid)
                const items = findAll(grid, item => item.color !== undefined && item.width === 20)
                compare(items.length, 7)
                if (data.columns > 1)
                    compare(items[1].y, items[0].y)
                else
                    verify(items[1].y > items[0].y)
            } else {
                tryCompare(grid, "count", 7)
                compare(grid.width, data.columns * (data.columnWidth + Style.spacing))
            }
        }

        function test_hapticAtTouchDownOnly_data() {
            return [
                { tag: "on", enabled: true, played: ["impact heavy"] },
                { tag: "gate closed", enabled: false, played: [] },
            ]
        }
        function test_hapticAtTouchDownOnly(data) {
            Preferences.hapticFeedbackEnabled = data.enabled
            const button = createTemporaryObject(hapticButton, root, { feedbackStyle: "heavy" })
            mousePress(button)
            compare(Fixture.hapticsPlayed(), data.played)
            tryCompare(button, "scale", 0.95)
            mouseRelease(button)
            compare(Fixture.hapticsPlayed(), data.played)
            tryCompare(button, "scale", 1.0)
        }

        function test_splitButton() {
            const split = createTemporaryObject(splitButton, root)
            // The brush is drawn at the size it shows, never stretched, and inside its part.
            const brush = findChild(split, "splitSymbol")
            compare(brush.width, brush.size)
            compare(brush.height, brush.size)
            const part = findChild(split, "splitEditorLink")
            verify(brush.width <= part.width && brush.height <= part.height)
            mouseClick(findChild(split, "splitMainPart"))
            verify(split.isShowingPopup)
            let gallery = null
            tryVerify(() => {
                const stack = Router.currentStack
                gallery = stack ? stack.currentItem : null
                return gallery && gallery.objectName === "GalleryView"
            })
            verify(gallery.showXButton)
            mouseClick(findChild(gallery, "closeButton"))
            verify(!split.isShowingPopup)
        }

        function test_splitEditorLinkWhenTheEditorExists() {
            const split = createTemporaryObject(splitButton, root)
            const editor = findChild(split, "splitEditorLink")
            verify(editor.enabled)
            mousePress(editor)
            compare(Fixture.hapticsPlayed(), ["impact medium"])
            mouseRelease(editor)
        }

        function test_getStartedOpensTheIntroduction() {
            const view = createTemporaryObject(noThemes, root, { width: 393, height: 852 })
            const button = findChild(view, "NoFavoritesButton")
            verify(button.enabled)
            mouseClick(button)
            tryVerify(() => {
                const stack = Router.currentStack
                const top = stack ? stack.currentItem : null
                return top && top.objectName === "IntroductionSlidesView" && top.currentPage === 0
            })
            verify(!button.showingGallery)
        }

        // The glass sheen stays inside the capsule: around it the page shows untouched,
        // in the dark too, where a sheen spilling past the rounded ends shows as a grey rim.
        function test_prominentButtonDrawsNothingOutsideItsCapsule_data() {
            return [ { tag: "light", appearance: "light" }, { tag: "dark", appearance: "dark" } ]
        }
        function test_prominentButtonDrawsNothingOutsideItsCapsule(data) {
            Fixture.setAppearance(data.appearance)
            const page = createTemporaryObject(prominentOnPage, root)
            waitForRendering(page)
            const shot = grabImage(page)
            const b = page.button
            const r = b.height / 2
            let spilled = 0
            for (let y = b.y - 6; y < b.y + b.height + 6; ++y) {
                for (let x = b.x - 6; x < b.x + b.width + 6; ++x) {
                    // Distance from the capsule: from its centre line, less the radius.
                    const cx = Math.max(b.x + r, Math.min(b.x + b.width - r, x + 0.5))
                    const d = Math.hypot(x + 0.5 - cx, y + 0.5 - (b.y + r)) - r
                    if (d > 1.5 && !Qt.colorEqual(shot.pixel(x, y), page.color))
                        ++spilled
                }
            }
            compare(spilled, 0)
            // And the capsule itself is there, in the accent colour at its middle.
            verify(!Qt.colorEqual(shot.pixel(b.x + b.width / 2, b.y + b.height - 8), page.color))
        }

        // The photo-access prompt and the settings page it doubles as follow the
        // appearance: their surface and text, and they answer a click.
        function test_photoAccessPromptFollowsTheAppearance_data() {
            return [
                { tag: "prompt, light", appearance: "light", mode: "prompt", button: "allowButton" },
                { tag: "prompt, dark", appearance: "dark", mode: "prompt", button: "allowButton" },
                { tag: "settings, light", appearance: "light", mode: "settings", button: "doneButton" },
                { tag: "settings, dark", appearance: "dark", mode: "settings", button: "doneButton" },
            ]
        }
        function test_photoAccessPromptFollowsTheAppearance(data) {
            Fixture.setAppearance(data.appearance)
            Fixture.setPhotoStatus(data.mode === "prompt" ? "notDetermined" : "denied")
            const prompt = createTemporaryObject(accessPrompt, root)
            if (data.mode === "prompt")
                Photos.requestAuthorization()
            else
                Links.openAppSettings()
            tryCompare(prompt, "opened", true)
            compare(prompt.mode, data.mode)
            waitForItemPolished(prompt.contentItem)
            const surface = prompt.background.color
            // A light sheet in the light, a dark one in the dark.
            if (data.appearance === "dark")
                verify(Contrast.luminance(surface) < 0.05, "surface " + surface)
            else
                verify(Contrast.luminance(surface) > 0.8, "surface " + surface)
            const title = findChild(prompt.contentItem, "promptTitle")
            verify(Contrast.ratio(title.color, surface) >= 7, "title " + title.color + " on " + surface)
            const button = findChild(prompt.contentItem, data.button)
            verify(button.visible)
            verify(Contrast.ratio(button.contentItem.color, surface) >= 3)
            if (data.mode === "settings") {
                // The page's choices are readable too.
                const choice = findChild(prompt.contentItem, "accessAddOnly")
                verify(Contrast.ratio(findChild(choice, "choiceText").color, surface) >= 7)
                mouseClick(choice)
                compare(Photos.authorizationStatus, Photos.Authorized)
            }
            mouseClick(button)
            tryCompare(prompt, "visible", false)
            if (data.mode === "prompt")
                compare(Photos.authorizationStatus, Photos.Authorized)
        }

        function test_firstRunLeavesOutTheIconsWhenShort_data() {
            return [
                { tag: "short", height: 300 + 44, icons: false },
                { tag: "just enough", height: 301 + 44, icons: true },
                { tag: "phone", height: 852, icons: true },
            ]
        }
        function test_firstRunLeavesOutTheIconsWhenShort(data) {
            // The navigation bar takes 44 points; the rule measures what is left.
            const view = createTemporaryObject(noThemes, root, { width: 393, height: data.height })
            const content = findChild(view, "firstRunContent")
            tryVerify(() => content.height > 0)
            compare(findChild(view, "animatedIcons").active, data.icons)
            verify(findChild(view, "NoFavoritesButton"))
        }

        // The off switch and the empty part of a slider stand out from the rows they sit
        // on (the editor's grey rows, white and dark cards), and the filled part of a
        // slider is the accent, not the empty track's grey.
        function test_controlTracksShowOnTheirRows_data() {
            const rows = []
            for (const appearance of ["light", "dark"])
                for (const surface of ["alternative", "elevatedBackground", "groupedBackground"])
                    rows.push({ tag: surface + ", " + appearance, appearance: appearance, surface: surface })
            return rows
        }
        function test_controlTracksShowOnTheirRows(data) {
            Fixture.setAppearance(data.appearance)
            const row = createTemporaryObject(controlsOnRow, root, { color: Style[data.surface] })
            waitForRendering(row)
            const shot = grabImage(row)
            const under = shot.pixel(2, 2)
            const sw = row.toggle
            // Between the knob (at the left) and the track's right end.
            const off = shot.pixel(sw.x + sw.width - 8, sw.y + sw.height / 2)
            verify(Contrast.ratio(off, under) >= 1.5, "off switch " + off + " on " + under + ": " + Contrast.ratio(off, under).toFixed(2))
            const sl = row.slider
            const track = findChild(sl, "sliderTrack")
            const mid = track.mapToItem(row, 0, track.height / 2).y
            const empty = shot.pixel(sl.x + sl.width - 16, mid)
            const filled = shot.pixel(sl.x + 20, mid)
            verify(Contrast.ratio(empty, under) >= 1.5, "empty track " + empty + " on " + under + ": " + Contrast.ratio(empty, under).toFixed(2))
            verify(Qt.colorEqual(filled, Style.accent), "filled part " + filled + " is not the accent " + Style.accent)
            verify(!Qt.colorEqual(filled, empty))
            // On, the switch turns green under the user's click.
            mouseClick(sw)
            verify(sw.checked)
            tryVerify(() => { const s2 = grabImage(row); return Qt.colorEqual(s2.pixel(sw.x + 8, sw.y + sw.height / 2), Style.green) })
        }

        // A slider's white knob is seen on the page it sits on: on a light page by the
        // rim drawn round it and the shadow under it, on a dark page by its face.
        function test_sliderKnobStandsOutFromThePage_data() {
            return [{ tag: "light", appearance: "light" }, { tag: "dark", appearance: "dark" }]
        }
        function test_sliderKnobStandsOutFromThePage(data) {
            Fixture.setAppearance(data.appearance)
            const row = createTemporaryObject(controlsOnRow, root, { color: Style.background })
            waitForRendering(row)
            const shot = grabImage(row)
            const page = shot.pixel(2, 2)
            const knob = findChild(row.slider, "sliderKnob")
            const p = knob.mapToItem(row, 0, 0)
            // The top of the rim, clear of the track that runs through the knob's middle.
            const rim = shot.pixel(Math.round(p.x + knob.width / 2), Math.round(p.y))
            const below = shot.pixel(Math.round(p.x + knob.width / 2), Math.round(p.y + knob.height + 1))
            const face = shot.pixel(Math.round(p.x + knob.width / 2), Math.round(p.y + knob.height / 4))
            const ratio = (a, b) => Contrast.ratio(a, b)
            if (data.appearance === "light") {
                verify(ratio(rim, page) >= 1.3, "rim " + rim + " on " + page + ": " + ratio(rim, page).toFixed(2))
                verify(ratio(rim, face) >= 1.3, "rim " + rim + " on the face " + face + ": " + ratio(rim, face).toFixed(2))
                verify(ratio(below, page) >= 1.1, "shadow " + below + " on " + page + ": " + ratio(below, page).toFixed(2))
            } else {
                verify(ratio(face, page) >= 3, "face " + face + " on " + page + ": " + ratio(face, page).toFixed(2))
            }
        }

        // A symbol button draws its symbol at its symbol size in the middle of the
        // button, whatever room the button has, not stretched to the button's side.
        function test_symbolButtonKeepsItsSymbolSize_data() {
            return [
                { tag: "own size", side: 30, symbolSize: 20 },
                { tag: "roomy", side: 44, symbolSize: 20 },
                { tag: "larger symbol", side: 44, symbolSize: 28 },
            ]
        }
        function test_symbolButtonKeepsItsSymbolSize(data) {
            const page = createTemporaryObject(symbolButtonOnPage, root, { width: data.side, height: data.side })
            page.button.symbolSize = data.symbolSize
            waitForRendering(page)
            const shot = grabImage(page)
            // The dark pixels' extent, row and column.
            let left = data.side, right = -1, top = data.side, bottom = -1
            for (let y = 0; y < data.side; ++y)
                for (let x = 0; x < data.side; ++x)
                    if (shot.pixel(x, y).r < 0.5) {
                        left = Math.min(left, x); right = Math.max(right, x)
                        top = Math.min(top, y); bottom = Math.max(bottom, y)
                    }
            verify(right >= 0, "the symbol is drawn")
            verify(right - left + 1 <= data.symbolSize, "drawn " + (right - left + 1) + " wide")
            verify(bottom - top + 1 <= data.symbolSize, "drawn " + (bottom - top + 1) + " high")
            verify(right - left + 1 >= data.symbolSize / 2, "drawn " + (right - left + 1) + " wide")
            verify(Math.abs((left + right + 1) / 2 - data.side / 2) <= 1, "centred across, from " + left + " to " + right)
            verify(Math.abs((top + bottom + 1) / 2 - data.side / 2) <= 1, "centred down, from " + top + " to " + bottom)
        }

        // The scroll indicator is thin and hidden at rest, shows while the view moves and
        // fades out after.
        function test_scrollIndicatorShowsWhileMoving() {
            const list = createTemporaryObject(scrolledList, root)
            const thumb = findChild(list.ScrollBar.vertical, "scrollThumb")
            verify(thumb)
            compare(thumb.opacity, 0)
            verify(thumb.width <= 4)
            mouseWheel(list, 100, 100, 0, -240)
            tryVerify(() => list.contentY > 0)
            tryCompare(thumb, "opacity", 1)
            verify(thumb.height < list.height / 2)
            tryCompare(thumb, "opacity", 0, 5000)
        }

        // The clear control shows with text, empties the field under a click and tells the
        // owner as an edit would; then it hides again.
        // A page hidden under another screen keeps its content's room: a list scrolled to
        // its end comes back there, not clamped to a view that grew by the bar meanwhile.
        function test_hiddenPageKeepsItsListWhereItWas() {
            const page = createTemporaryObject(pageWithList, root)
            const list = page.list
            waitForRendering(page)
            list.positionViewAtEnd()
            const end = list.contentY
            const height = list.height
            verify(height < page.height)
            page.visible = false
            compare(list.height, height)
            page.visible = true
            waitForRendering(page)
            compare(list.height, height)
            compare(list.contentY, end)
        }

        function test_textFieldClearControl() {
            const field = createTemporaryObject(clearableField, root)
            const edits = createTemporaryObject(signalSpy, root, { target: field, signalName: "textEdited" })
            const clear = findChild(field, "clearText")
            verify(!clear.visible)
            mouseClick(field)
            keyClick("a")
            keyClick("b")
            compare(field.text, "ab")
            verify(clear.visible)
            edits.clear()
            mouseClick(clear)
            compare(field.text, "")
            compare(edits.count, 1)
            verify(!clear.visible)
            verify(field.activeFocus)
        }

        // The search field's symbols as the platform draws them: an open lens, and a small
        // light grey circled cross kept off the field's end.
        function test_searchFieldSymbols_data() {
            return [{ tag: "light", appearance: "light" }, { tag: "dark", appearance: "dark" }]
        }
        function test_searchFieldSymbols(data) {
            Fixture.setAppearance(data.appearance)
            const field = createTemporaryObject(clearableField, root)
            mouseClick(field)
            keyClick("a")
            const glyph = findChild(field, "clearGlyph")
            verify(glyph.visible)
            verify(glyph.width <= 16, "cross " + glyph.width + " wide")
            const fieldEnd = field.width - field.rightInset
            const glyphEnd = glyph.mapToItem(field, glyph.width, 0).x
            verify(fieldEnd - glyphEnd >= 6 && fieldEnd - glyphEnd <= 12, "cross ends " + (fieldEnd - glyphEnd) + " from the field's end")
            verify(Qt.colorEqual(glyph.color, Style.tertiaryLabel))

            const lens = findChild(field, "fieldSymbol")
            waitForRendering(field)
            const shot = grabImage(field)
            const at = lens.mapToItem(field, lens.width * 112 / 256, lens.height * 112 / 256)
            verify(Qt.colorEqual(shot.pixel(Math.round(at.x), Math.round(at.y)), field.fill), "the lens is open")
            // Its rim is drawn.
            const rim = lens.mapToItem(field, lens.width * 112 / 256, lens.height * 32 / 256)
            verify(!Qt.colorEqual(shot.pixel(Math.round(rim.x), Math.round(rim.y)), field.fill), "the lens has a rim")
        }
    }
}
