import QtQuick
import Lumora.Common

// The window's own keys, wherever focus is: Ctrl+Q quits, Ctrl+W closes the topmost
// cover or sheet or else the window, F1 shows the keyboard's shortcuts.
Item {
    id: root

    signal quitRequested()
    signal closeRequested()
    property bool showingShortcuts: false

    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: root.quitRequested()
    }
    // Heard under a cover too (a modal popup blocks the window's own shortcuts).
    Shortcut {
        sequence: "Ctrl+W"
        context: Qt.ApplicationShortcut
        onActivated: Router.topCover ? Router.topCover.dismiss() : root.closeRequested()
    }
    Shortcut {
        sequence: "F1"
        context: Qt.ApplicationShortcut
        onActivated: root.showingShortcuts = true
    }

    KeyboardShortcutsView {
        open: root.showingShortcuts
        onClosed: root.showingShortcuts = false
    }
}
