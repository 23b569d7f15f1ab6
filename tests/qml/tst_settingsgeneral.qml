import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// "General": which switches show by device and system version, what each switch sends
// (with sharing on and off), the haptic confirmation, the client configured again when
// sharing turns on, and the privacy policy read in the app.
AppTestCase {
    id: testCase
    name: "SettingsGeneral"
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

    readonly property var allToggles: ["compactGalleryToggle", "hidePreviewToggle", "hideWallpaperThemesToggle",
        "returnAfterInstallToggle", "hapticsToggle", "shareAnalyticsToggle", "antiMaskingToggle"]

    function init() {
        Fixture.setDevice("phone", 26)
        Preferences.shareAnalytics = true
        Preferences.compactGallery = false
        Preferences.hideMockupPreview = false
        Preferences.hideWallpaperThemes = false
        Preferences.returnAfterInstall = true
        Preferences.hapticFeedbackEnabled = true
        Preferences.applyAntiMaskingFrame = true
        Fixture.clearRecords()
    }
    function cleanup() {
        Navigation.popToRoot()
        stack.pop(null, StackView.Immediate)
    }
    function openGeneral() {
        const page = open("SettingsGeneralView", { showSafari: false })
        waitForScreenAtRest("SettingsGeneralView")
        return page
    }
    // Scrolls the form until the row is wholly on screen, then taps its switch.
    function tapToggle(page, rowName) {
        const row = scrollIntoView(findChild(page, "formScroller"), findChild(page, rowName))
        return click(findChild(row, "toggle"))
    }

    function test_toggles_data() {
        return [
            { tag: "phone 26", idiom: "phone", os: 26, hidden: [] },
            { tag: "phone 18", idiom: "phone", os: 18, hidden: ["antiMaskingToggle"] },
            { tag: "tablet 26", idiom: "tablet", os: 26, hidden: ["hidePreviewToggle", "hideWallpaperThemesToggle"] },
            { tag: "tablet 17", idiom: "tablet", os: 17.4,
              hidden: ["hidePreviewToggle", "hideWallpaperThemesToggle", "antiMaskingToggle"] },
        ]
    }
    function test_toggles(data) {
        Fixture.setDevice(data.idiom, data.os)
        const page = openGeneral()
        compare(page.title, "General")
        for (const name of testCase.allToggles) {
            const row = findChild(page, name)
            verify(row, name)
            // A hidden row is not laid out at all; a shown one is inside the window or below it.
            compare(row.visible && row.parent.visible && row.parent.parent.visible, !data.hidden.includes(name), name)
        }
        compare(findChild(page, "experimentalSection").visible, data.os >= 26)
    }

    // Each switch writes its preference and sends its signal with the new value, twice
    // giving both values; without sharing the preference still changes and nothing is sent.
    function test_reactions_data() {
        const rows = [
            { row: "compactGalleryToggle", pref: "compactGallery", signal: "compactGallerySettingsChanged", key: "isCompact" },
            { row: "hidePreviewToggle", pref: "hideMockupPreview", signal: "hideWallpaperSettingsChanged", key: "isHidden" },
            { row: "hideWallpaperThemesToggle", pref: "hideWallpaperThemes", signal: "hideWallpaperThemesToggled", key: "isHidden" },
            { row: "hapticsToggle", pref: "hapticFeedbackEnabled", signal: "hapticFeedbackToggled", key: "isEnabled" },
            { row: "antiMaskingToggle", pref: "applyAntiMaskingFrame", signal: "AntiMaskingFrameToggled", key: "isEnabled" },
            { row: "returnAfterInstallToggle", pref: "returnAfterInstall", signal: "", key: "" },
        ]
        const out = []
        for (const r of rows)
            for (const share of [true, false])
                out.push(Object.assign({ tag: r.pref + (share ? ", sharing" : ", not sharing"), share: share }, r))
        return out
    }
    function test_reactions(data) {
        Preferences.shareAnalytics = data.share
        const page = openGeneral()
        Fixture.clearRecords()
        const before = Preferences[data.pref]
        tapToggle(page, data.row)
        tryCompare(Preferences, data.pref, !before)
        tapToggle(page, data.row)
        tryCompare(Preferences, data.pref, before)
        const expected = []
        if (data.share && data.signal !== "") {
            expected.push({ name: data.signal, parameters: { [data.key]: String(!before) } })
            expected.push({ name: data.signal, parameters: { [data.key]: String(before) } })
        }
        compare(Fixture.sentSignals(), expected)
    }

    // Turning haptics on confirms with the success feedback, though the gate was shut a
    // moment before; turning them off plays nothing.
    function test_hapticsConfirm() {
        Preferences.hapticFeedbackEnabled = false
        const page = openGeneral()
        Fixture.clearRecords()
        tapToggle(page, "hapticsToggle")
        tryCompare(Preferences, "hapticFeedbackEnabled", true)
        compare(Fixture.hapticsPlayed(), ["notification success"])
        compare(Fixture.sentSignals(), [{ name: "hapticFeedbackToggled", parameters: { isEnabled: "true" } }])
        tapToggle(page, "hapticsToggle")
        tryCompare(Preferences, "hapticFeedbackEnabled", false)
        compare(Fixture.hapticsPlayed(), ["notification success"])
    }

    // Sharing on sends nothing itself and configures the client again; the next change
    // then sends its signal. Sharing off leaves the client as it was.
    function test_sharingReconfigures() {
        Preferences.shareAnalytics = false
        const page = openGeneral()
        Fixture.clearRecords()
        tapToggle(page, "shareAnalyticsToggle")
        tryCompare(Preferences, "shareAnalytics", true)
        compare(Fixture.sentSignals(), [])
        compare(Fixture.analyticsConfigurations(), ["lumora-desktop-1"])

        tapToggle(page, "compactGalleryToggle")
        compare(Fixture.sentSignals(), [{ name: "compactGallerySettingsChanged", parameters: { isCompact: "true" } }])

        tapToggle(page, "shareAnalyticsToggle")
        tryCompare(Preferences, "shareAnalytics", false)
        compare(Fixture.analyticsConfigurations(), ["lumora-desktop-1"])
        compare(Fixture.sentSignals().length, 1)
    }

    // The privacy policy ships with the app and opens in its own reader, which closes again.
    function test_privacyPolicy() {
        const page = openGeneral()
        const button = scrollIntoView(findChild(page, "formScroller"), findChild(page, "privacyPolicyButton"))
        click(button)
        verify(page.showSafari)
        const viewer = findChild(page, "privacyPolicyViewer")
        let text = null
        tryVerify(() => viewer.shown && (text = findChild(viewer.shown, "documentText")) !== null
                        && Math.abs(viewer.shown.mapToItem(null, 0, 0).y) < 1 && whollyOnScreen(findChild(viewer.shown, "documentClose")),
                  5000, "the reader is up")
        // The document starts at the top of the reader.
        verify(onScreen(findChild(viewer.shown, "documentScroller")))
        verify(text.mapToItem(null, 0, 0).y < testCase.height / 2, "text at " + text.mapToItem(null, 0, 0).y + " of " + testCase.height)
        verify(text.text.startsWith("# Privacy Policy"), text.text.slice(0, 40))
        verify(text.text.includes("Share Lumora Analytics"))
        compare(Fixture.openedUrls(), [])
        click(findChild(viewer.shown, "documentClose"))
        tryCompare(page, "showSafari", false)
        tryVerify(() => viewer.shown === null, 3000, "the reader is gone")
        verify(onScreen(button))
    }
}
