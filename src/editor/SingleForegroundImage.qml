import QtQuick
import Lumora.Common

// A foreground overlay as a picker tile: a grey phone symbol under it on a white tile
// with a visible edge, so a white overlay shows too.
ThemedIconPreview {
    id: root
    property string name

    theme: Themes.made("Theme", "#8E8E93", "white").withForeground(root.name)
    iconName: "phone.fill"
    size: 65
    glyphSize: 30
    radius: 20

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 1
        border.color: Style.separator
    }
}
