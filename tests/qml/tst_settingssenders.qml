import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import "support"

// Who sends each of the nineteen usage signals. Each row names the sender and where its
// code lives; the test looks for the signal in that code.
AppTestCase {
    id: testCase
    name: "SignalSenders"
    visible: true
    width: 100
    height: 100

    readonly property var senders: [
        { signal: "ColorSchemeObserved", sender: "the root view", where: "session/applifecycle.cpp" },
        { signal: "SettingsOpened", sender: "SettingsView", where: "shell/SettingsView.qml" },
        { signal: "compactGallerySettingsChanged", sender: "SettingsGeneralView", where: "shell/SettingsGeneralView.qml" },
        { signal: "hideWallpaperSettingsChanged", sender: "SettingsGeneralView", where: "shell/SettingsGeneralView.qml" },
        { signal: "hideWallpaperThemesToggled", sender: "SettingsGeneralView", where: "shell/SettingsGeneralView.qml" },
        { signal: "hapticFeedbackToggled", sender: "SettingsGeneralView", where: "shell/SettingsGeneralView.qml" },
        { signal: "AntiMaskingFrameToggled", sender: "SettingsGeneralView", where: "shell/SettingsGeneralView.qml" },
        { signal: "VireoCardTapped", sender: "AboutView", where: "shell/AboutView.qml" },
        { signal: "VireoPromotionDownloadTapped", sender: "VireoPromotionView", where: "shell/VireoPromotionView.qml" },
        { signal: "VireoPromotionDismissed", sender: "VireoPromotionView", where: "shell/VireoPromotionView.qml" },
        { signal: "VireoPromotionClosed", sender: "VireoPromotionView", where: "shell/VireoPromotionView.qml" },
        { signal: "VireoPromotionShown", sender: "MyThemesGalleryView", where: "catalog/MyThemesGalleryView.qml" },
        { signal: "GalleryOpened", sender: "GalleryView", where: "catalog/GalleryView.qml" },
        { signal: "ThemeFilterSet", sender: "MyThemesGalleryView", where: "catalog/MyThemesGalleryView.qml" },
        // The export names it through the gate's helper, which carries the name.
        { signal: "ThemeInstalled", sender: "the install flow", where: "install/exportcontroller.cpp", call: "themeInstalled(" },
        { signal: "IconSelected", sender: "IconListSingleView", where: "apps/IconListSingleView.qml" },
        { signal: "CustomThemeEditorOpened", sender: "CustomThemeView", where: "editor/" },
        { signal: "CustomWallpaperImported", sender: "the wallpaper import", where: "wallpaper/" },
        { signal: "AskForFeedback", sender: "DetailedThemeView", where: "guide/DetailedThemeView.qml" },
    ]

    readonly property var sources: Fixture.sourceFiles(["*.qml", "*.js", "*.cpp", "*.h"])

    // The names the signal gate knows, as its source spells them.
    function gateNames() {
        const gate = testCase.sources.find(f => f.path === "platform/usagesignals.cpp")
        verify(gate, "the signal gate's source")
        const block = gate.text.slice(gate.text.indexOf("signalNames()"), gate.text.indexOf("return names"))
        const names = []
        const re = /QStringLiteral\("([^"]+)"\)/g
        let m
        while ((m = re.exec(block)) !== null)
            names.push(m[1])
        return names
    }

    function test_everySignalHasARow() {
        const names = gateNames()
        compare(names.length, 19)
        compare(testCase.senders.map(r => r.signal).sort(), names.slice().sort())
    }

    function test_sender_data() {
        return testCase.senders.map(r => Object.assign({ tag: r.signal + " by " + r.sender }, r))
    }
    function test_sender(data) {
        const files = testCase.sources.filter(f => f.path.startsWith(data.where))
        verify(files.length > 0, "no code under " + data.where)
        const needle = data.call ?? ("\"" + data.signal + "\"")
        const sending = files.filter(f => f.text.includes(needle))
        verify(sending.length > 0, data.signal + " is not sent from " + data.where)
    }
}
