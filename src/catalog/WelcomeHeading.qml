import QtQuick
import Lumora.Common

// "Welcome to" over the product name, which is filled with the logo gradient.
Column {
    id: root
    property string productName: qsTr("Lumora.")

    Text {
        text: qsTr("Welcome to ")
        color: Colors.label
        font.pixelSize: Typography.title
        font.weight: Font.DemiBold
    }
    // Painted, so that the gradient fill works on every scene-graph backend.
    Canvas {
        id: name
        objectName: "productName"
        width: metrics.advanceWidth + 2
        height: metrics.height + 4
        property color from: Colors.named("LogoPink")
        property color to: Colors.named("LogoOrange")
        onFromChanged: requestPaint()
        onToChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            // Bottom-leading to top-trailing.
            const gradient = ctx.createLinearGradient(0, height, width, 0)
            gradient.addColorStop(0, name.from)
            gradient.addColorStop(1, name.to)
            ctx.fillStyle = gradient
            ctx.font = "bold " + Typography.largeTitle + "px \"" + metrics.font.family + "\""
            ctx.textBaseline = "alphabetic"
            ctx.fillText(root.productName, 0, metrics.ascent + 2)
        }
        TextMetrics {
            id: metrics
            text: root.productName
            font.pixelSize: Typography.largeTitle
            font.weight: Font.Bold
        }
    }
}
