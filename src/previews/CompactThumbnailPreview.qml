import QtQuick
import Lumora.Common

// One theme as a single tile on a small rounded square.
Item {
    id: root
    objectName: "compactCard"
    property theme theme
    property var customApp: null

    implicitWidth: 85
    implicitHeight: 85

    Rectangle {
        anchors.fill: parent
        radius: 25
        color: Style.named("Alternative")
    }
    ThemedIconPreview {
        anchors.centerIn: parent
        isSystemIcon: true
        iconName: "phone.fill"
        theme: root.theme
        // The glyph view scales by the preference once more.
        glyphSize: 42 * Preferences.iconSize / 100
        size: 75
        radius: 20
    }
}
