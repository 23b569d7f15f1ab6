import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The window's keys with real key presses: F1 shows the shortcuts sheet, Ctrl+W closes
// the topmost cover first and only then asks for the window to close, Ctrl+Q quits from
// anywhere, a cover on top included.
AppTestCase {
    id: testCase
    name: "WindowShortcuts"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    WindowShortcuts {
        id: keys
    }
    SignalSpy { id: quitSpy; target: keys; signalName: "quitRequested" }
    SignalSpy { id: closeSpy; target: keys; signalName: "closeRequested" }

    property bool documentShown: false
    DocumentViewer {
        id: viewer
        url: Addresses.privacyPolicy
        open: testCase.documentShown
        onDismissed: testCase.documentShown = false
    }

    function init() {
        quitSpy.clear()
        closeSpy.clear()
        testCase.documentShown = false
        keys.showingShortcuts = false
    }

    SignalSpy { id: alertTaps; target: alert; signalName: "buttonTapped" }
    Alert {
        id: alert
        title: "Discard the Draft?"
        buttons: [{ text: "Discard", role: "destructive", action: null },
                  { text: "Cancel", role: "cancel", action: null }]
    }
    Alert {
        id: mustAnswer
        title: "Pick One"
        buttons: [{ text: "This", role: "", action: null }, { text: "That", role: "", action: null }]
    }

    function sheet() { return findChild(keys, "keyboardShortcutsSheet") }
    function waitUp(cover) {
        tryVerify(() => cover.shown && Math.abs(cover.shown.mapToItem(null, 0, 0).y - (cover.sheet ? 12 : 0)) < 1,
                  5000, "cover up")
    }
    function waitGone(cover) { tryVerify(() => cover.shown === null, 5000, "cover gone") }

    function test_f1ShowsTheShortcuts() {
        keyClick(Qt.Key_F1)
        verify(keys.showingShortcuts)
        const cover = sheet()
        waitUp(cover)
        // Every shortcut the app has is listed, the editor's included.
        for (const key of ["Ctrl+Q", "Ctrl+W", "Escape", "F1", "Ctrl+Z", "Ctrl+Shift+Z, Ctrl+Y"])
            verify(findChild(cover.shown, "shortcut:" + key), key)
        verify(whollyOnScreen(findChild(cover.shown, "shortcutsDone")))
        keyClick(Qt.Key_Escape)
        waitGone(cover)
        verify(!keys.showingShortcuts)
        // Done closes it too.
        keyClick(Qt.Key_F1)
        waitUp(cover)
        click(findChild(cover.shown, "shortcutsDone"))
        waitGone(cover)
        compare(closeSpy.count, 0)
    }

    function test_ctrlWClosesTheTopmostFirst() {
        testCase.documentShown = true
        waitUp(viewer)
        keyClick(Qt.Key_F1)
        waitUp(sheet())
        // The sheet is above the reader: it goes first, then the reader, then the window.
        keySequence("Ctrl+W")
        waitGone(sheet())
        verify(viewer.shown !== null)
        compare(closeSpy.count, 0)
        keySequence("Ctrl+W")
        waitGone(viewer)
        verify(!testCase.documentShown, "the owner's flag follows")
        compare(closeSpy.count, 0)
        keySequence("Ctrl+W")
        compare(closeSpy.count, 1)
    }

    // An alert over a cover is the topmost: Ctrl+W answers it as Escape would, and only
    // the next one reaches the cover. One without a cancel answer stays up.
    function test_ctrlWClosesAnAlertFirst() {
        testCase.documentShown = true
        waitUp(viewer)
        alertTaps.clear()
        alert.open()
        tryVerify(() => alert.opened)
        keySequence("Ctrl+W")
        tryVerify(() => !alert.visible, 5000, "alert closed")
        compare(alertTaps.signalArguments.map(a => a[0]), ["Cancel"])
        verify(viewer.shown !== null, "the cover behind stays")
        compare(closeSpy.count, 0)

        mustAnswer.open()
        tryVerify(() => mustAnswer.opened)
        keySequence("Ctrl+W")
        verify(mustAnswer.visible)
        compare(closeSpy.count, 0)
        verify(viewer.shown !== null)
        mustAnswer.tap("This")
        tryVerify(() => !mustAnswer.visible)

        keySequence("Ctrl+W")
        waitGone(viewer)
        compare(closeSpy.count, 0)
    }

    function test_ctrlQQuitsUnderACover() {
        testCase.documentShown = true
        waitUp(viewer)
        keySequence("Ctrl+Q")
        compare(quitSpy.count, 1)
        testCase.documentShown = false
        waitGone(viewer)
        keySequence("Ctrl+Q")
        compare(quitSpy.count, 2)
    }
}
