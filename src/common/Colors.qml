pragma Singleton
import QtQuick
import Lumora.Common

// The platform's fixed colours in both appearances, and the app's named colours.
QtObject {
    id: root

    readonly property bool dark: Device.isDark

    readonly property color background: root.dark ? "#000000" : "#ffffff"
    readonly property color groupedBackground: root.dark ? "#000000" : "#f2f2f7"
    readonly property color label: root.dark ? "#ffffff" : "#000000"
    readonly property color secondaryLabel: root.dark ? Qt.rgba(0.92, 0.92, 0.96, 0.6) : Qt.rgba(0.24, 0.24, 0.26, 0.6)
    readonly property color gray: "#8e8e93"
    readonly property color accent: root.dark ? "#0a84ff" : "#007aff"
    readonly property color separator: root.dark ? "#38383a" : "#c6c6c8"
    // The thin translucent material behind card titles and bars.
    readonly property color thinMaterial: root.dark ? Qt.rgba(0.15, 0.15, 0.16, 0.72) : Qt.rgba(0.98, 0.98, 0.99, 0.72)
    readonly property color glassFill: root.dark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(1, 1, 1, 0.72)
    readonly property color glassStroke: root.dark ? Qt.rgba(1, 1, 1, 0.22) : Qt.rgba(0, 0, 0, 0.08)

    // A colour of the resource catalogue by name ("TextColor", "SecondColor", …).
    function named(name) {
        const light = {
            "TextColor": "#1c1c1e", "SecondColor": "#e6e6eb", "Alternative": "#f0f0f4",
            "FirstColor": "#dcdce4", "LogoOrange": "#ff8a3d", "LogoPink": "#f0449a"
        }
        const darkValues = {
            "TextColor": "#f2f2f7", "SecondColor": "#2c2c30", "Alternative": "#1f1f23",
            "FirstColor": "#2a2a30", "LogoOrange": "#ff9a52", "LogoPink": "#f45aa8"
        }
        return (root.dark ? darkValues : light)[name] ?? root.label
    }
}
