import QtQuick
import QtQuick.Controls
import Lumora.Common

// The toolbar link that opens the theme editor on a copy of this theme (" Remix"). Until
// the editor's screen is registered it shows, dimmed, and does nothing.
AbstractButton {
    id: root
    Accessible.name: text

    required property theme theme

    objectName: "remixLink"
    text: qsTr("Remix")
    implicitWidth: Device.usesGlass ? 44 : 30
    implicitHeight: Device.usesGlass ? 36 : 30
    enabled: Router.has("CustomThemeView")
    // The whole control dims, the glass capsule too, so it never looks ready to tap.
    opacity: root.enabled ? 1 : 0.35
    onClicked: Router.push("CustomThemeView", { remixing: true, startingTheme: root.theme })

    contentItem: Item {}
    background: Item {
        // Glass: a prominent capsule with a white symbol; earlier a borderless blue symbol.
        Rectangle {
            visible: Device.usesGlass
            anchors.fill: parent
            radius: height / 2
            color: Style.accent
            opacity: root.pressed ? 0.8 : 1
            border.width: 1
            border.color: Style.glassRim
        }
        SymbolImage {
            anchors.centerIn: parent
            name: "paintbrush.fill"
            size: Style.headline
            color: Device.usesGlass ? Style.onTint : Style.accent
        }
    }
}
