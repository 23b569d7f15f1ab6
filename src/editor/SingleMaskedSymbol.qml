import QtQuick
import Lumora.Common

// A fill picture as a picker tile: the phone symbol cut out of it, on "SecondColor".
ThemedIconPreview {
    property string name

    theme: Themes.made("Theme", "white", Style.secondColor).withMaskedImage(name)
    iconName: "phone.fill"
    size: 65
    glyphSize: 43
    radius: 20
}
