import QtQuick
import QtQuick.Layouts
import Lumora.Common

// One app of the list: its icon (in the theme, or neutral) and its name.
RowLayout {
    id: root

    required property bool themePreview
    required property var customApp
    required property theme theme
    property real fixedSize: 36
    property real fixedBackground: 65

    spacing: Style.spacing

    Item {
        objectName: "appRowIcon"
        implicitWidth: root.fixedBackground
        implicitHeight: root.fixedBackground
        // Themed: the theme's tile; otherwise the neutral tile.
        ThemedIconPreview {
            objectName: "themedTile"
            visible: root.themePreview
            anchors.centerIn: parent
            theme: root.theme
            iconName: root.customApp.iconName
            isSystemIcon: root.customApp.isSystemIcon
            glyphSize: root.fixedSize
            size: root.fixedBackground
            radius: 20
        }
        NonThemedPreview {
            objectName: "neutralTile"
            visible: !root.themePreview
            anchors.centerIn: parent
            theme: root.theme
            iconName: root.customApp.iconName
            isSystemIcon: root.customApp.isSystemIcon
            glyphSize: root.fixedSize
            size: root.fixedBackground
        }
        GlassOverlay {
            visible: root.themePreview && Device.usesGlass
            anchors.fill: parent
            radius: 20
        }
    }
    Text {
        objectName: "appRowName"
        Layout.fillWidth: true
        leftPadding: Style.margin
        text: root.customApp.appName
        elide: Text.ElideRight
        font.pixelSize: Style.body
        color: Style.textColor
    }
}
