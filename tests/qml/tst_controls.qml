import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Common
import Lumora.Catalog
import Lumora.Shell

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
        }

        function symbolOf(item) {
            for (const child of item.children)
                if (child.name !== undefined && child.color !== undefined)
                    return child
            return null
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
