import QtQuick
import QtQuick.Layouts

// Introduction page 2: ready to add apps.
IntroductionPage {
    objectName: "StartAddingAppsView"
    symbol: "plus.app.fill"
    heading: qsTr("Ready to Customize")
    description: qsTr("Now you're ready to start adding apps to customize! Choose your most-used apps to create a beautiful, cohesive home screen.")

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.bottomMargin: 20
        spacing: 17
        TipRow { icon: "star.fill"; text: qsTr("Start with your most essential apps") }
        TipRow { icon: "arrow.triangle.2.circlepath"; text: qsTr("You can always come back and change your selection") }
        TipRow { icon: "rectangle.3.group.fill"; text: qsTr("Try downloading multiple themes to mix and match for a unique look") }
    }
}
