import QtQuick
import Lumora.Common

// "Welcome to" over the product name, which is filled with the logo gradient.
Column {
    id: root

    Text {
        text: qsTr("Welcome to ")
        color: Style.label
        font.pixelSize: Style.title
        font.weight: Font.DemiBold
    }
    GradientText {
        objectName: "productName"
        text: qsTr("Lumora.")
        font.pixelSize: Style.largeTitle
        font.weight: Font.Bold
        startColor: Style.named("LogoPink")
        endColor: Style.named("LogoOrange")
    }
}
