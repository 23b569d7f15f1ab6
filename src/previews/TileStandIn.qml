import QtQuick
import Lumora.Common

// A themed icon tile drawn plainly (background colour and glyph colour) until the
// icon renderer's items are available.
Rectangle {
    id: root

    property var theme: ({})
    property string iconName: "phone.fill"
    property bool isSystemIcon: true
    property real fixedSize: 35
    property real fixedBackground: 65
    property real radiusCorners: 20

    function hex(value, fallback) {
        const digits = String(value ?? fallback).replace(/[^0-9a-fA-F]/g, "")
        return "#" + (digits.length > 0 ? digits : fallback)
    }
    readonly property var stripes: root.theme.stripeColorHexes ?? []

    width: root.fixedBackground
    height: root.fixedBackground
    radius: root.radiusCorners
    color: root.theme.backgroundImage ? "#6b6b78"
         : root.stripes.length > 0 ? root.hex(root.stripes[0], "FFFFFF")
         : root.hex(root.theme.backgroundColor, "FFFFFF")

    SymbolStandIn {
        anchors.centerIn: parent
        name: root.iconName
        size: root.fixedSize * Preferences.iconSize / 100
        color: root.hex(root.theme.iconColor, "FFFFFF")
    }
}
