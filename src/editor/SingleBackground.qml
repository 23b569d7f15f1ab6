import QtQuick
import Lumora.Common

// A background picture on its own, as a picker tile: an asset, else an imported layer,
// else "missingTexture" (the painter resolves the name).
ThemedIconPreview {
    property string name

    theme: Themes.made("", "white", "white").withBackgroundPicture(name)
    iconName: ""
    size: 65
    radius: 16
}
