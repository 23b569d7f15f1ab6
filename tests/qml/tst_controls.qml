import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Common
import Lumora.Catalog
import Lumora.Shell
import "contrast.js" as Contrast

// The shared bar buttons and the haptic button style, the split button's two parts and
// the first-run screen's room rule.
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

    TestCase {
        name: "Controls"
        when: windowShown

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
            const label = button.children[1]
            compare(label.width, data.labelWidth)
            compare(label.hasSymbol, data.showsSymbol)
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
            const editor = findChild(split, "splitEditorLink")
            // The editor comes with its own screen.
            verify(!editor.enabled)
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
            Router.register("CustomThemeView", Qt.createComponent("data/StubScreen.qml"))
            const split = createTemporaryObject(splitButton, root)
            const editor = findChild(split, "splitEditorLink")
            verify(editor.enabled)
            mousePress(editor)
            compare(Fixture.hapticsPlayed(), ["impact medium"])
            mouseRelease(editor)
        }

        function test_getStartedOpensTheGalleryUntilThereIsAnIntroduction() {
            const view = createTemporaryObject(noThemes, root, { width: 393, height: 852 })
            const button = findChild(view, "NoFavoritesButton")
            verify(button.enabled)
            mouseClick(button)
            let gallery = null
            tryVerify(() => {
                const stack = Router.currentStack
                gallery = stack ? stack.currentItem : null
                return gallery && gallery.objectName === "GalleryView"
            })
            verify(gallery.showXButton)
            mouseClick(findChild(gallery, "closeButton"))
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
                verify(Contrast.ratio(choice.contentItem.children[0].color, surface) >= 7)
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
    }
}
