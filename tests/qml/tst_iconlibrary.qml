import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Apps
import Lumora.Shell
import "support"

// The icon library as a user meets it: the rows, search, picking an icon and the
// request button.
Item {
    id: window
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item { objectName: "caller" }
    }

    IconSelection {
        id: selection
    }

    AppTestCase {
        id: testCase
        name: "IconLibrary"

        property var library: null

        function init() {
            selection.selectedIcon = ""
            selection.isSystemIconSelected = false
            Preferences.shareAnalytics = true
            Fixture.clearRecords()
            testCase.library = Router.push("IconListView", { selection: selection })
            tryCompare(stack, "busy", false)
            verify(testCase.library)
        }
        function cleanup() {
            stack.pop(null, StackView.Immediate)
            window.width = 393
        }

        function type(text) {
            const field = findChild(testCase.library, "searchField")
            field.forceActiveFocus()
            for (const c of text)
                keyClick(c)
        }
        function shownIcons(gridName) {
            const grid = findChild(testCase.library, gridName)
            return findAll(grid, item => item.objectName.startsWith("icon:")).map(tile => tile.iconName)
        }

        function test_rowsThenCustomRowThenRequestButton() {
            compare(IconLibrary.allIcons.count, 184)
            compare(Router.currentStack.depth, 2)
            verify(findChild(testCase.library, "icon:message.fill").visible)
            verify(findChild(testCase.library, "icon:tree.fill"))
            verify(findChild(testCase.library, "importCustomIcon").visible)
            verify(findChild(testCase.library, "requestSymbols").visible)
            verify(!findChild(testCase.library, "searchResults").visible)
        }

        // The import button and the request button share one centre line and width, so
        // their edges line up, on a phone and on a tablet's wider page; they stand a margin
        // apart, so the two bars never read as one.
        function test_importAndRequestButtonsShareAMargin_data() {
            return [ { tag: "phone", width: 393 }, { tag: "tablet", width: 820 } ]
        }
        function test_importAndRequestButtonsShareAMargin(data) {
            window.width = data.width
            const scroller = findChild(testCase.library, "iconScroller")
            const importButton = findChild(testCase.library, "importCustomIcon")
            const request = findChild(testCase.library, "requestSymbols")
            tryVerify(() => request.mapToItem(scroller, 0, 0).x > 0)
            const left = importButton.mapToItem(scroller, 0, 0).x
            compare(left, request.mapToItem(scroller, 0, 0).x)
            compare(importButton.width, request.width)
            // Centred on the page, not flush against its left edge.
            fuzzyCompare(left + importButton.width / 2, scroller.availableWidth / 2, 1)
            const gap = request.mapToItem(scroller, 0, 0).y - importButton.mapToItem(scroller, 0, importButton.height).y
            verify(gap >= Style.margin, "the buttons are " + gap + " points apart")
        }

        // Rows scrolled up give the bar its background and separator.
        function test_barBackgroundOnceScrolled() {
            const flick = findChild(testCase.library, "iconScroller").contentItem
            const bar = findChild(testCase.library, "barBackground")
            tryVerify(() => flick.contentHeight > flick.height, 3000, "the rows fill more than their room")
            verify(!bar.visible, "no background at the top")
            flick.contentY = 40
            verify(bar.visible, "the bar has its background over scrolled rows")
            flick.contentY = 0
            verify(!bar.visible, "clear again at the top")
        }

        function test_search_data() {
            return [
                { tag: "storm", text: "storm", icons: ["cloud.bolt.rain.fill", "tornado", "bolt.fill", "hurricane"] },
                { tag: "MAIL", text: "MAIL", icons: ["envelope.fill", "paperplane.fill", "gmail"] },
                { tag: "Gear", text: "Gear", icons: ["gear", "gearshape.fill"] },
                { tag: "names are not searched", text: "fill", icons: [] },
            ]
        }
        function test_search(data) {
            type(data.text)
            compare(testCase.library.searchText, data.text)
            const found = data.icons.length > 0
            compare(findChild(testCase.library, "searchResults").visible, found)
            compare(findChild(testCase.library, "noResults").visible, !found)
            if (found) {
                compare(shownIcons("searchResults"), data.icons)
                // The first row keeps a section's distance from the field.
                const field = findChild(testCase.library, "searchField")
                const results = findChild(testCase.library, "searchResults")
                const gap = results.mapToItem(null, 0, 0).y - field.mapToItem(null, 0, field.height - field.bottomInset).y
                verify(gap >= 16, "results " + gap + " below the field")
            }
            // Search mode has no custom row and no request button.
            verify(!findChild(testCase.library, "importCustomIcon").visible)
            verify(!findChild(testCase.library, "requestSymbols").visible)
        }

        function test_singleSpaceIsASearch() {
            type(" ")
            compare(shownIcons("searchResults").length, 151)
        }

        function test_clearingReturnsToBrowsing() {
            type("bird")
            compare(shownIcons("searchResults"), ["bird.fill", "tree.fill"])
            for (let i = 0; i < 4; ++i)
                keyClick(Qt.Key_Backspace)
            compare(testCase.library.searchText, "")
            verify(findChild(testCase.library, "importCustomIcon").visible)
            verify(findChild(testCase.library, "requestSymbols").visible)
            verify(!findChild(testCase.library, "searchResults").visible)
        }

        function test_pick_data() {
            return [
                { tag: "system symbol", icon: "phone.fill", system: true, share: true },
                { tag: "asset image", icon: "whatsapp", system: false, share: true },
                { tag: "analytics off", icon: "video.fill", system: true, share: false },
            ]
        }
        function test_pick(data) {
            Preferences.shareAnalytics = data.share
            selection.isSystemIconSelected = !data.system
            mouseClick(findChild(testCase.library, "icon:" + data.icon))
            compare(selection.selectedIcon, data.icon)
            compare(selection.isSystemIconSelected, data.system)
            // The library closes itself.
            tryCompare(stack, "depth", 1)
            const sent = Fixture.sentSignals().filter(s => s.name === "IconSelected")
            compare(sent.length, data.share ? 1 : 0)
            if (data.share)
                compare(sent[0].parameters.iconName, data.icon)
        }

        function test_requestButtonOpensOurForm() {
            click(scrollTo(testCase.library, "requestSymbols"))
            compare(Fixture.openedUrls(), [testCase.library.symbolRequestForm.toString()])
            compare(testCase.library.showSafari, false)
        }
    }
}
