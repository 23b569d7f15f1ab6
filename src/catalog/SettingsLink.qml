import QtQuick
import Lumora.Common

// The gear that opens the settings, on My Themes and on the first-run screen. Off until
// the settings screen is there.
HapticButtonStyle {
    objectName: "settingsLink"
    text: qsTr("Settings")
    feedbackStyle: "light"
    focusRound: true
    enabled: Router.has("SettingsView")
    opacity: enabled ? 1.0 : 0.4
    width: 28
    height: 28
    contentItem: SymbolImage {
        name: Device.usesGlass ? "gear" : "gear.circle.fill"
        size: 24
        color: Style.named("TextColor")
    }
    onClicked: Router.push("SettingsView", {})
}
