import QtQuick
import Lumora.Common

// "Welcome to" over the product name, which is filled with the logo gradient.
Column {
    id: root

    Text {
        text: qsTr("Welcome to ")
        color: Colors.label
        font.pixelSize: Typography.title
        font.weight: Font.DemiBold
    }
    GradientText {
        objectName: "productName"
        text: qsTr("Lumora.")
        font.pixelSize: Typography.largeTitle
        font.weight: Font.Bold
        startColor: Colors.named("LogoPink")
        endColor: Colors.named("LogoOrange")
    }
}
