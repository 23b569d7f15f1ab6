import QtQuick
import Lumora.Common

// A fill picture as a picker tile: the phone symbol cut out of it, on "SecondColor".
ThemedIconPreview {
    property string name

    theme: ({ title: "Theme", iconColor: "FFFFFF", backgroundColor: Style.secondColor.toString().slice(1).toUpperCase(),
              backgroundImage: false, imageName: "", maskedImage: name, shadow: false, opacity: 1.0 })
    iconName: "phone.fill"
    size: 65
    glyphSize: 43
    radius: 20
}
