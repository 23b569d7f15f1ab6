pragma Singleton
import QtQuick
import Lumora.Common

// The app's one style: the platform's colours in both appearances, the resource
// catalogue's named colours, the text styles (in points) and the standard spacing.
QtObject {
    id: root

    readonly property bool dark: Device.isDark

    // A colour of the resource catalogue by name ("TextColor", "SecondColor", …).
    function named(name: string): color { return ColorCatalog.color(name, root.dark) }

    // The resource catalogue's named colours.
    readonly property color alternative: ColorCatalog.color("Alternative", root.dark)
    readonly property color secondColor: ColorCatalog.color("SecondColor", root.dark)
    readonly property color textColor: ColorCatalog.color("TextColor", root.dark)
    readonly property color firstColor: ColorCatalog.color("FirstColor", root.dark)
    readonly property color logoOrange: ColorCatalog.color("LogoOrange", root.dark)
    readonly property color logoPink: ColorCatalog.color("LogoPink", root.dark)
    readonly property color accent: ColorCatalog.color("AccentColor", root.dark)

    // The platform's fixed colours.
    readonly property color background: root.dark ? "#000000" : "#ffffff"
    // A surface raised over the background (a lifted row); lighter than black in dark.
    readonly property color elevatedBackground: root.dark ? "#1c1c1e" : "#ffffff"
    readonly property color groupedBackground: root.dark ? "#000000" : "#f2f2f7"
    readonly property color label: root.dark ? "#ffffff" : "#000000"
    readonly property color secondaryLabel: root.dark ? Qt.rgba(0.92, 0.92, 0.96, 0.6) : Qt.rgba(0.24, 0.24, 0.26, 0.6)
    // Placeholder text: dimmer than a label, yet readable on the page and on a field.
    readonly property color placeholder: root.dark ? "#8d8d93" : "#6e6e73"
    readonly property color gray: "#8e8e93"
    // The list's disclosure chevron and other quiet marks.
    readonly property color tertiaryLabel: root.dark ? "#5a5a5e" : "#c4c4c7"
    readonly property color separator: root.dark ? "#38383a" : "#c6c6c8"
    readonly property color destructive: root.dark ? "#ff453a" : "#ff3b30"
    // Text and symbols drawn on a filled tint (prominent buttons, capsules).
    readonly property color onTint: "#ffffff"
    // Alerts and prompts: their surface, a pressed button on it, the dimmed screen behind.
    readonly property color alertBackground: root.dark ? "#2c2c2e" : "#f2f2f2"
    readonly property color alertPressed: root.dark ? "#3a3a3c" : "#e0e0e0"
    readonly property color dimmer: Qt.rgba(0, 0, 0, 0.4)
    // Under a row lifted off its list.
    readonly property color liftShadow: root.dark ? Qt.rgba(0, 0, 0, 0.7) : Qt.rgba(0, 0, 0, 0.22)
    // The thin translucent material behind card titles and bars.
    readonly property color thinMaterial: root.dark ? Qt.rgba(0.15, 0.15, 0.16, 0.72) : Qt.rgba(0.98, 0.98, 0.99, 0.72)
    readonly property color glassFill: root.dark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(1, 1, 1, 0.72)
    readonly property color glassStroke: root.dark ? Qt.rgba(1, 1, 1, 0.22) : Qt.rgba(0, 0, 0, 0.08)
    // The rim and the top sheen of a tinted glass button, over its own tint.
    readonly property color glassRim: Qt.rgba(1, 1, 1, 0.35)
    readonly property color glassSheen: Qt.rgba(1, 1, 1, 0.28)

    // The platform's system colours, for tiles, marks and states.
    readonly property color red: root.dark ? "#ff453a" : "#ff3b30"
    readonly property color orange: root.dark ? "#ff9f0a" : "#ff9500"
    readonly property color green: root.dark ? "#30d158" : "#34c759"
    readonly property color teal: root.dark ? "#40c8e0" : "#32ade6"
    readonly property color blue: root.dark ? "#0a84ff" : "#007aff"
    readonly property color purple: root.dark ? "#bf5af2" : "#af52de"
    // A quiet filled surface on the page (a secondary button, a closed panel).
    readonly property color secondaryFill: root.dark ? "#2c2c2e" : "#e5e5ea"
    // Menus' surface.
    readonly property color menuBackground: root.dark ? "#2c2c2e" : "#f9f9f9"
    // A filled text field on the page; on an alert's surface it takes the page's colour.
    readonly property color fieldBackground: root.secondColor
    // The empty part of a slider and the off switch: it stands out from white, grey and
    // dark rows alike.
    readonly property color controlTrack: root.dark ? "#636366" : "#aeaeb2"
    // The edge of a switch's or slider's white knob.
    readonly property color knobEdge: root.dark ? Qt.rgba(0, 0, 0, 0.5) : Qt.rgba(0, 0, 0, 0.2)
    // The soft shadow under a slider's knob.
    readonly property color knobShadow: root.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.3)
    // A scroll indicator over any page.
    readonly property color scrollThumb: root.dark ? Qt.rgba(1, 1, 1, 0.45) : Qt.rgba(0, 0, 0, 0.4)
    // The colour picker's neutral swatches, before its hues.
    readonly property var neutralSwatches: ["#FFFFFF", "#D1D1D6", "#8E8E93", "#48484A", "#000000", "#F2DFD8"]

    // Text styles, in points.
    readonly property real largeTitle: 34
    readonly property real title: 28
    readonly property real title2: 22
    readonly property real title3: 20
    readonly property real headline: 17
    readonly property real body: 17
    readonly property real callout: 16
    readonly property real subheadline: 15
    readonly property real footnote: 13
    readonly property real caption: 12
    // The chevron at the end of a list row, drawn as a text glyph.
    readonly property real disclosureIndicator: 26

    // Standard spacing and margin of stacks and padded views.
    readonly property real spacing: 8
    readonly property real margin: 16
    // Room above and below a toolbar's glass capsule inside its 44-point bar.
    readonly property real toolbarCapsuleInset: 5
}
