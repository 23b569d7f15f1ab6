import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The theme editor, driven with the mouse and keyboard: blank and remix forms, "Next"
// and its name rule, the stripe rows, the pickers' effects on the form, the shared size,
// undo and redo, the legibility note and the opening signal.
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

    // What the tests paste comes through the clipboard, put there as a user would copy it.
    TextEdit {
        id: clipboardSource
        visible: false
    }

    EditorTestCase {
        id: testCase
        name: "Editor"

        function init() {
            Fixture.setDevice("phone", 26)
            Fixture.setApps(2)
            Fixture.clearRecords()
            Preferences.timesViewedThemes = 0
            Preferences.iconSize = 100
            Preferences.shareAnalytics = true
        }
        function cleanup() {
            Navigation.popToRoot()
            stack.pop(null, StackView.Immediate)
            tryCompare(stack, "busy", false)
        }
        function editor(startingTitle) {
            const props = startingTitle ? { remixing: true, startingTheme: Catalog.themeNamed(startingTitle) } : {}
            const page = open("CustomThemeView", props)
            waitForScreenAtRest("CustomThemeView")
            return page
        }
        // A theme's JSON form without its id, which every build makes afresh.
        function withoutId(theme) {
            return Fixture.jsonOf(Fixture.changed(theme, { id: "00000000-0000-4000-8000-000000000000" }))
        }
        function shown(page, name) {
            const item = findChild(page, name)
            verify(item, name + " exists")
            return item.visible
        }

        function test_next_data() {
            return [
                { tag: "empty name: alert", typed: "", opens: false },
                { tag: "spaces are a name", typed: "   ", opens: true },
                { tag: "a name", typed: "Dusk", opens: true },
            ]
        }
        function test_next(data) {
            const page = editor()
            const next = findChild(page, "nextButton")
            compare(page.editor.customThemeName, "")
            verify(Qt.colorEqual(next.barColor, Style.gray))
            if (data.typed !== "") {
                clickIn(page, "themeNameField")
                typeText(data.typed)
                compare(page.editor.customThemeName, data.typed)
                verify(Qt.colorEqual(next.barColor, Style.accent))
            }
            click(next)
            if (!data.opens) {
                const alert = findChild(page, "nameRequiredAlert")
                waitShown(alert)
                compare(findChild(alert.contentItem, "alertTitle").text, "Theme Name Required")
                compare(alert.buttons.map(b => b.text), ["OK"])
                click(alertButton(alert, "OK"))
                waitGone(alert)
                compare(currentScreen(), page)
                return
            }
            const preview = waitForScreen("DetailedThemeView")
            compare(preview.theme.title, data.typed)
            compare(preview.theme.isCustomTheme, true)
            // The preview of a custom theme offers no remix.
            verify(!findChild(preview, "remixLink").visible)
            // Back in the editor, the next build is a new theme.
            const firstId = preview.theme.id
            verify(firstId)
            click(findChild(preview, "backControl"))
            waitForScreenAtRest("CustomThemeView")
            click(next)
            const again = waitForScreen("DetailedThemeView")
            verify(again.theme.id !== firstId)
        }

        // The theme's name is one line within the lists' limit: a paste with a line break
        // is refused, keys that would break the line insert nothing, typing stops at the
        // limit, and the theme is built with what the field shows.
        function test_themeNameStaysOnOneLine() {
            const page = editor()
            const field = findChild(page, "themeNameField")
            clickIn(page, "themeNameField")
            typeText("Dusk")
            keyClick(Qt.Key_Return)
            clipboardSource.text = "\nSun\u2028set\u001b"
            clipboardSource.selectAll()
            clipboardSource.copy()
            keySequence("Ctrl+V")
            compare(field.text, "Dusk")
            typeText(" " + "x".repeat(70))
            compare(field.text, "Dusk " + "x".repeat(55))
            compare(page.editor.customThemeName, field.text)
            click(findChild(page, "nextButton"))
            compare(waitForScreen("DetailedThemeView").theme.title, field.text)
        }

        function test_rowsFollowTheStartingTheme_data() {
            return [
                { tag: "blank", start: "", name: "",
                  shown: ["backgroundColorRow", "backgroundImageLink", "symbolColorRow", "shadowRow"], hidden: ["stripeRow1"],
                  previews: { backgroundImageLink: false, foregroundImageLink: false, symbolImageLink: false } },
                { tag: "Vines: colours and a foreground", start: "Vines", name: "Vines Remix",
                  shown: ["backgroundColorRow", "backgroundImageLink", "symbolColorRow", "shadowRow"], hidden: ["stripeRow1"],
                  previews: { backgroundImageLink: false, foregroundImageLink: true, symbolImageLink: false } },
                { tag: "Dark Marble: a picture and a fill", start: "Dark Marble", name: "Dark Marble Remix",
                  shown: ["backgroundImageLink"], hidden: ["backgroundColorRow", "symbolColorRow", "shadowRow", "stripeRow1"],
                  previews: { backgroundImageLink: true, foregroundImageLink: false, symbolImageLink: true } },
                { tag: "Vintage Horizon: five stripes", start: "Vintage Horizon", name: "Vintage Horizon Remix",
                  shown: ["stripeRow1", "stripeRow5", "symbolColorRow", "shadowRow"],
                  hidden: ["backgroundColorRow", "backgroundImageLink", "stripeRow6"],
                  previews: { foregroundImageLink: false, symbolImageLink: false } },
            ]
        }
        function test_rowsFollowTheStartingTheme(data) {
            const page = editor(data.start)
            compare(findChild(page, "themeNameField").text, data.name)
            for (const name of data.shown)
                verify(shown(page, name), name + " shown")
            for (const name of data.hidden)
                verify(!findChild(page, name) || !findChild(page, name).visible, name + " hidden")
            for (const link of Object.keys(data.previews)) {
                const row = findChild(page, link)
                verify(row.enabled, link + " enabled")
                compare(findChild(row, "trailingPreview").visible, data.previews[link], link + " preview")
                compare(findChild(row, "chevron").visible, !data.previews[link], link + " chevron")
            }
            if (data.start === "Vintage Horizon") {
                const labels = []
                for (let i = 1; i <= 5; ++i)
                    labels.push(findChild(page, "stripeRow" + i).label)
                compare(labels, ["Stripe 1", "Stripe 2", "Stripe 3", "Stripe 4", "Stripe 5"])
            }
        }

        // Picking the third stripe's colour changes only the third entry.
        function test_thirdStripe() {
            const page = editor("Vintage Horizon")
            const before = page.editor.theme.stripeColorHexes
            pickColor(page, "stripeRow3", "000000")
            const after = page.editor.theme.stripeColorHexes
            compare(after.length, 5)
            compare(after[2], "000000")
            compare(after.filter((h, i) => i !== 2), before.filter((h, i) => i !== 2))
        }

        // The pickers write into the form and hand back: a background picture hides the
        // colour row (the colour stays in the theme); a fill picture hides the symbol
        // colour and the shadow and turns the shadow off; removing brings them back.
        function test_pickersChangeTheForm() {
            const page = editor()
            pickColor(page, "backgroundColorRow", "000000")
            clickIn(page, "backgroundImageLink")
            let picker = waitForScreenAtRest("BackgroundListView")
            const first = tilesOf(picker, "Nature")[0]
            const firstName = tileName(first)
            click(first)
            waitForScreenAtRest("CustomThemeView")
            compare(page.editor.imageName, firstName)
            verify(page.editor.backgroundImage)
            verify(!findChild(page, "backgroundColorRow").visible)
            verify(findChild(findChild(page, "backgroundImageLink"), "trailingPreview").visible)
            compare(page.editor.theme.backgroundColor, "000000")

            clickIn(page, "shadowSwitch")
            verify(page.editor.shadow)
            clickIn(page, "symbolImageLink")
            picker = waitForScreenAtRest("SymbolImageListView")
            verify(!findChild(picker, "removeButton").visible)
            const fill = tilesOf(picker, "Gradients")[0]
            reveal(picker, fill)
            const fillName = tileName(fill)
            click(fill)
            waitForScreenAtRest("CustomThemeView")
            compare(page.editor.maskedImage, fillName)
            verify(!page.editor.shadow)
            verify(!findChild(page, "symbolColorRow").visible)
            verify(!findChild(page, "shadowRow").visible)

            // Chosen tiles carry the badge; "Remove Image" empties the choice.
            clickIn(page, "symbolImageLink")
            picker = waitForScreenAtRest("SymbolImageListView")
            const badged = findAll(picker, c => c.objectName === "selectionBadge" && c.visible)
            verify(badged.length >= 1)
            clickIn(picker, "removeButton")
            waitForScreenAtRest("CustomThemeView")
            compare(page.editor.maskedImage, "")
            verify(findChild(page, "symbolColorRow").visible)
            verify(findChild(page, "shadowRow").visible)

            clickIn(page, "backgroundImageLink")
            picker = waitForScreenAtRest("BackgroundListView")
            clickIn(picker, "removeButton")
            waitForScreenAtRest("CustomThemeView")
            compare(page.editor.imageName, "")
            verify(!page.editor.backgroundImage)
            verify(findChild(page, "backgroundColorRow").visible)

            clickIn(page, "foregroundImageLink")
            picker = waitForScreenAtRest("ForegroundImageListView")
            click(reveal(picker, tilesOf(picker, "Hand-Drawn")[0]))
            waitForScreenAtRest("CustomThemeView")
            compare(page.editor.hasForeground, true)
            verify(findChild(findChild(page, "foregroundImageLink"), "trailingPreview").visible)
            clickIn(page, "foregroundImageLink")
            picker = waitForScreenAtRest("ForegroundImageListView")
            clickIn(picker, "removeButton")
            waitForScreenAtRest("CustomThemeView")
            compare(page.editor.foregroundName, "")
            compare(page.editor.hasForeground, false)
        }

        // The size slider is the shared preference: every icon follows it.
        function test_sizeSliderSetsTheSharedSize() {
            const page = editor()
            const slider = findChild(page, "sizeRowSlider")
            reveal(page, slider)
            mouseClick(slider, slider.width - 4, slider.height / 2)
            tryVerify(() => Preferences.iconSize > 110)
            compare(page.editor.iconSize, Preferences.iconSize)
        }

        // Everything done with the mouse comes undone, back to the opening state, with the
        // toolbar and with the keyboard; redo goes forward again.
        function test_undoToTheOpeningState() {
            const page = editor("Vines")
            const undo = findChild(page, "undoButton")
            const redo = findChild(page, "redoButton")
            verify(!undo.enabled && !redo.enabled)
            const opening = withoutId(page.editor.theme)

            clickIn(page, "themeNameField")
            keyClick(Qt.Key_End)
            typeText(" 2")
            pickColor(page, "symbolColorRow", "000000")
            clickIn(page, "shadowSwitch")
            const size = findChild(page, "sizeRowSlider")
            reveal(page, size)
            mouseClick(size, size.width - 4, size.height / 2)
            clickIn(page, "backgroundImageLink")
            click(tilesOf(waitForScreenAtRest("BackgroundListView"), "Nature")[0])
            waitForScreenAtRest("CustomThemeView")
            const changed = withoutId(page.editor.theme)
            verify(changed !== opening)
            verify(Preferences.iconSize > 110)

            // Two steps by keyboard, the second from inside the name field (whose own
            // history must not take it), the rest by the toolbar.
            keySequence("Ctrl+Z")
            verify(page.editor.imageName === "")
            clickIn(page, "themeNameField")
            keySequence("Ctrl+Z")
            compare(findChild(page, "themeNameField").text, "Vines Remix 2")
            verify(findChild(page, "backgroundColorRow").visible)
            compare(Preferences.iconSize, 100)
            let steps = 2
            while (undo.enabled && steps < 20) {
                click(undo)
                ++steps
            }
            verify(!undo.enabled)
            compare(withoutId(page.editor.theme), opening)
            compare(findChild(page, "themeNameField").text, "Vines Remix")
            verify(!findChild(page, "shadowSwitch").checked)

            verify(redo.enabled)
            click(redo)
            keySequence("Ctrl+Shift+Z")
            while (redo.enabled)
                click(redo)
            compare(withoutId(page.editor.theme), changed)
        }

        // Symbol colour equal to the background: a note under the preview, "Next" still goes.
        function test_legibilityNote() {
            const page = editor()
            const note = findChild(page, "legibilityNote")
            clickIn(page, "themeNameField")
            typeText("Quiet")
            pickColor(page, "backgroundColorRow", "FFFFFF")
            tryCompare(note, "visible", true)
            verify(page.editor.contrastRatio < 3)
            reveal(page, findChild(page, "livePreview"))
            verify(onScreen(note))
            // Nothing moves when it comes and goes: the rows stay under the pointer.
            const row = findChild(page, "symbolColorRow")
            const form = findChild(page, "editorScroller").contentItem
            const rowY = row.mapToItem(form, 0, 0).y
            pickColor(page, "symbolColorRow", "000000")
            tryCompare(note, "visible", false)
            compare(row.mapToItem(form, 0, 0).y, rowY)
            pickColor(page, "symbolColorRow", "FFFFFF")
            tryCompare(note, "visible", true)
            click(findChild(page, "nextButton"))
            compare(waitForScreen("DetailedThemeView").theme.title, "Quiet")
        }

        // The colour picker: the hex field follows a swatch, the preview it changes stays in
        // sight above it, and Escape closes it like Done.
        // The form scrolled up passes under the bar's background and separator rather
        // than being cut at a bare edge under the back and undo buttons.
        function test_barBackgroundOnceScrolled() {
            const page = editor()
            const flick = findChild(page, "editorScroller")
            const bar = findChild(page, "barBackground")
            verify(flick.contentHeight > flick.height, "the form fills more than its room")
            verify(!bar.visible, "no background over the form at its top")
            flick.contentY = 40
            verify(bar.visible, "the bar has its background over the scrolled form")
            const separator = bar.children[bar.children.length - 1]
            compare(separator.height, 1)
            compare(separator.opacity, 1)
            flick.contentY = 0
            verify(!bar.visible, "clear again at the top")
        }

        function test_colorPicker() {
            const page = editor()
            clickIn(page, "backgroundColorRowWell")
            const picker = findChild(page, "backgroundColorRow").picker
            tryCompare(picker, "opened", true)
            const hex = findChild(picker.contentItem, "hexField")
            click(findChild(picker.contentItem, "swatch:000000"))
            compare(hex.text, "000000")
            click(findChild(picker.contentItem, "swatch:FFFFFF"))
            compare(hex.text, "FFFFFF")
            compare(String(page.editor.theme.backgroundColor).toUpperCase(), "FFFFFF")
            const preview = findChild(page, "livePreview")
            const previewBottom = preview.mapToItem(null, 0, preview.height).y
            verify(picker.background.mapToItem(null, 0, 0).y >= previewBottom,
                   "the picker covers the preview: " + picker.background.mapToItem(null, 0, 0).y + " < " + previewBottom)
            keyClick(Qt.Key_Escape)
            tryCompare(picker, "visible", false)
        }

        // The whole colour row opens its picker: its label and the room beside it as
        // well as the well.
        function test_colorRowOpensFromItsLabel_data() {
            return [{ tag: "label", at: row => findAll(row, i => i.text === row.label)[0] },
                    { tag: "row", at: row => row }]
        }
        function test_colorRowOpensFromItsLabel(data) {
            const page = editor()
            for (const name of ["backgroundColorRow", "symbolColorRow"]) {
                const row = findChild(page, name)
                verify(row.visible, name + " shown")
                const target = data.at(row)
                verify(target, name + " has the target")
                reveal(page, row)
                mouseClick(target, 10, target.height / 2)
                tryCompare(row.picker, "opened", true)
                keyClick(Qt.Key_Escape)
                tryCompare(row.picker, "visible", false)
            }
        }

        // The preview's remix link opens the editor on catalogue and wallpaper themes.
        function test_remixLink_data() {
            return [
                { tag: "catalogue", theme: Catalog.themeNamed("Vines") },
                { tag: "wallpaper", theme: Fixture.theme({ id: "00000000-0000-4000-8000-0000000000aa", title: "Wallpaper Vibrant",
                                             iconColor: "FFFFFF", backgroundColor: "3A5F8C", backgroundImage: false,
                                             imageName: "", isCustomTheme: false, hasForeground: false,
                                             stripeColorHexes: [], angle: 0, shadow: true, opacity: 1 }) },
            ]
        }
        function test_remixLink(data) {
            Fixture.setDevice("phone", 17.4)
            const preview = open("DetailedThemeView", { theme: data.theme })
            waitForScreenAtRest("DetailedThemeView")
            // Where the list and its mock home screen were, to find them there again.
            const mock = findChild(preview, "topHalfMockup")
            verify(mock && onScreen(mock))
            const mockY = mock.mapToItem(null, 0, 0).y
            click(findChild(preview, "remixLink"))
            const page = waitForScreenAtRest("CustomThemeView")
            compare(findChild(page, "themeNameField").text, data.theme.title + " Remix")
            compare(page.editor.theme.backgroundColor, data.theme.backgroundColor.toUpperCase())
            compare(page.editor.shadow, data.theme.shadow)
            verify(page.editor.theme.id !== data.theme.id)
            // Back to the preview, the theme there is untouched.
            click(findChild(page, "backControl"))
            waitForScreenAtRest("DetailedThemeView")
            compare(preview.theme.title, data.theme.title)
            // The list is where it was: the mock in its place, not scrolled under the bar.
            waitForRendering(preview)
            compare(mock.mapToItem(null, 0, 0).y, mockY)
        }

        function test_openingSignal_data() {
            return [
                { tag: "shared", share: true, sent: 1 },
                { tag: "not shared", share: false, sent: 0 },
            ]
        }
        function test_openingSignal(data) {
            Preferences.shareAnalytics = data.share
            editor()
            tryVerify(() => Array.from(Fixture.sentSignals()).filter(s => s.name === "CustomThemeEditorOpened").length === data.sent)
            wait(50)
            const sent = Array.from(Fixture.sentSignals()).filter(s => s.name === "CustomThemeEditorOpened")
            compare(sent.length, data.sent)
            if (data.sent)
                compare(Object.keys(sent[0].parameters).length, 0)
        }
    }
}
