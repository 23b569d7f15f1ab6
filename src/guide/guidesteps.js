.pragma library

// The install guide's steps for a system version and device idiom. The Shortcuts app
// moved its controls in 17.4, 18.0 and 18.3, so the wording follows the version.
// Each step: { text, symbol, small } — `small` marks the introductory note.
function steps(osVersion, isTablet) {
    const atLeast = v => osVersion >= v - 1e-9
    const list = []
    list.push({ small: true, symbol: "info.circle.fill",
                text: qsTr("To use themes without any delays in launching the app, Apple's Shortcuts app is required due to limitations in iOS") })
    list.push({ symbol: "square.and.arrow.down.on.square.fill",
                text: qsTr("Save app icons using the button below, then open the Shortcuts app") })
    if (atLeast(18.0))
        list.push({ symbol: "plus.circle.fill",
                    text: qsTr("Tap the plus button in the top right corner to create a new shortcut") })
    else
        list.push({ symbol: "plus.circle.fill",
                    text: qsTr("Tap the plus button in the top right corner to create a new shortcut, then tap \"Add Action\"") })
    if (atLeast(18.3))
        list.push({ symbol: "switch.2", text: qsTr("Select the \"Controls\" tab and scroll down to \"Navigation\"") })
    else if (atLeast(18.0))
        list.push({ symbol: "applescript.fill", text: qsTr("Select the \"Scripting\" tab") })
    else
        list.push({ symbol: "applescript.fill", text: qsTr("Select \"Scripting\" under the categories tab") })
    list.push({ symbol: "arrow.up.forward.app.fill",
                text: qsTr("Select \"Open App.\" Then tap \"App\" and choose an app to theme") })
    list.push({ symbol: "square.and.arrow.up.fill",
                text: isTablet ? qsTr("Tap the share icon in the top right, then select \"Add to Home Screen\"")
                               : qsTr("Tap the share icon in the bottom right, then select \"Add to Home Screen\"") })
    if (atLeast(17.4))
        list.push({ symbol: "photo",
                    text: qsTr("Select the image icon, tap \"choose photo\", and select the recently downloaded app icon (You may see some extra lines on the corners, but don't worry! Those won't be visible in the applied app icon)") })
    else
        list.push({ symbol: "square.2.layers.3d.bottom.filled",
                    text: qsTr("Select the highlighted icon, tap \"choose photo\", and select the recently downloaded app icon") })
    if (isTablet && !atLeast(18.0))
        list.push({ symbol: "checkmark.circle.fill",
                    text: qsTr("Rename the app as needed, then tap \"Add\" in the top right corner. When applying themes on iPadOS, you must be using your device in portrait mode during shortcut creation. Otherwise, icons may be distorted due to a bug in iPadOS") })
    else
        list.push({ symbol: "checkmark.circle.fill",
                    text: qsTr("Rename the app as needed, then tap \"Add\" in the top right corner") })
    list.push({ symbol: "repeat",
                text: qsTr("Repeat this process for any remaining apps, and enjoy your newly customized device :)") })
    return list
}
