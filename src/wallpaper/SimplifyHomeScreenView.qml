import QtQuick
import QtQuick.Layouts

// Introduction page 0: advice to tidy the home screen first.
IntroductionPage {
    objectName: "SimplifyHomeScreenView"
    symbol: "sparkles"
    heading: qsTr("Simplify Your Home Screen")
    description: qsTr("A clean, minimal home screen makes your device more focused and creates a better canvas for beautiful themed icons")
    descriptionBottomMargin: 20

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.bottomMargin: 20
        spacing: 15
        TipRow { icon: "shippingbox.fill"; text: qsTr("Take this as an opportunity to organize your apps") }
        TipRow { icon: "apps.iphone"; text: qsTr("Aim for a single page of your most essential apps") }
        TipRow { icon: "hand.tap.fill"; text: qsTr("Keep only apps you use daily on your home screen") }
        TipRow { icon: "square.grid.2x2.fill"; text: qsTr("Use the App Library for everything else") }
    }
}
