pragma Singleton
import QtQuick
import Lumora.Common

// The platform's fixed colours in both appearances, and the app's named colours.
QtObject {
    id: root

    readonly property bool dark: Style.dark

    readonly property color background: root.dark ? "#000000" : "#ffffff"
    readonly property color groupedBackground: root.dark ? "#000000" : "#f2f2f7"
    readonly property color label: root.dark ? "#ffffff" : "#000000"
    readonly property color secondaryLabel: root.dark ? Qt.rgba(0.92, 0.92, 0.96, 0.6) : Qt.rgba(0.24, 0.24, 0.26, 0.6)
    readonly property color gray: "#8e8e93"
    readonly property color accent: Style.accent
    readonly property color separator: root.dark ? "#38383a" : "#c6c6c8"
    // The thin translucent material behind card titles and bars.
    readonly property color thinMaterial: root.dark ? Qt.rgba(0.15, 0.15, 0.16, 0.72) : Qt.rgba(0.98, 0.98, 0.99, 0.72)
    readonly property color glassFill: root.dark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(1, 1, 1, 0.72)
    readonly property color glassStroke: root.dark ? Qt.rgba(1, 1, 1, 0.22) : Qt.rgba(0, 0, 0, 0.08)

    // A colour of the resource catalogue by name ("TextColor", "SecondColor", …).
    function named(name) { return Style.color(name) }
}
