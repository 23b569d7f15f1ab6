import QtQuick
import Lumora.Common

// A foreground overlay as a picker tile: the phone symbol under it on a clear tile.
ThemedIconPreview {
    property string name

    theme: ({ title: "Theme", hasForeground: true, foregroundName: name, backgroundImage: false, imageName: "",
              opacity: 1.0 })
    iconName: "phone.fill"
    size: 65
    glyphSize: 30
    radius: 20
}
