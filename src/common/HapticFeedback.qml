pragma Singleton
import QtQuick

// Plays a named feedback through the haptics service, whose gate decides whether it
// is felt. The names are those of HapticButtonStyle.feedbackStyle.
QtObject {
    // Every feedback asked for, newest last; tests read it.
    property var played: []

    function play(style) {
        played = played.concat([style])
        if (typeof Haptics === "undefined")
            return
        switch (style) {
        case "light":
        case "medium":
        case "heavy":
            Haptics.impact(style)
            break
        case "success":
        case "error":
        case "warning":
            Haptics.notification(style)
            break
        case "selection":
            Haptics.selection()
            break
        }
    }
}
