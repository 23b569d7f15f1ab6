import QtQuick
import QtQuick.Controls
import Lumora.Common

// The toolbar link that opens the theme editor on a copy of this theme (" Remix").
AbstractButton {
    id: root

    required property var theme

    objectName: "remixLink"
    implicitWidth: Device.usesGlass ? 44 : 30
    implicitHeight: Device.usesGlass ? 36 : 30
    enabled: Router.has("CustomThemeView")
    onClicked: Router.push("CustomThemeView", { startingTheme: root.theme })

    contentItem: Item {}
    background: Item {
        // Glass: a prominent capsule with a white symbol; earlier a borderless blue symbol.
        Rectangle {
            visible: Device.usesGlass
            anchors.fill: parent
            radius: height / 2
            color: Style.accent
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.45)
        }
        SymbolImage {
            anchors.centerIn: parent
            name: "paintbrush.fill"
            size: Typography.headline
            color: Device.usesGlass ? "white" : "#007aff"
            opacity: root.enabled ? 1 : 0.35
        }
    }
}
