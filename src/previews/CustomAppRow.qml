import QtQuick
import QtQuick.Layouts
import Lumora.Common

// One app of the list: its icon (in the theme, or neutral) and its name.
RowLayout {
    id: root

    required property bool themePreview
    required property var customApp
    required property var theme
    property real fixedSize: 36
    property real fixedBackground: 65

    spacing: Typography.spacing

    Item {
        objectName: "appRowIcon"
        implicitWidth: root.fixedBackground
        implicitHeight: root.fixedBackground
        // Themed: the theme's tile; otherwise the neutral tile.
        TileStandIn {
            objectName: root.themePreview ? "themedTile" : "neutralTile"
            anchors.fill: parent
            theme: root.themePreview ? root.theme
                                     : { backgroundColor: Colors.named("Alternative"), iconColor: Device.isDark ? "FFFFFF" : "000000" }
            iconName: root.customApp.iconName
            isSystemIcon: root.customApp.isSystemIcon
            fixedSize: root.fixedSize
            fixedBackground: root.fixedBackground
            radiusCorners: 20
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
        leftPadding: Typography.margin
        text: root.customApp.appName
        elide: Text.ElideRight
        font.pixelSize: Typography.body
        color: Colors.named("TextColor")
    }
}
