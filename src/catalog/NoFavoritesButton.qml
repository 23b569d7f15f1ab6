import QtQuick
import QtQuick.Controls
import Lumora.Common

// "Get Started": opens the introduction. Off until the introduction screen is there.
ProminentButton {
    id: root
    objectName: "NoFavoritesButton"

    // A clear tint before version 26, so that only the label's capsule is seen.
    tint: "transparent"
    enabled: Router.has("IntroductionSlidesView")

    contentItem: Rectangle {
        implicitWidth: label.implicitWidth + 2 * Typography.margin
        implicitHeight: label.implicitHeight + 2 * Typography.margin
        radius: height / 2
        color: Colors.accent
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 10
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "sparkles"
                size: Typography.title3
                color: "white"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Get Started")
                color: "white"
                font.pixelSize: Typography.headline
                font.weight: Font.Medium
            }
        }
    }
    onPressedChanged: if (pressed) Haptics.play("medium")
    onClicked: Router.push("IntroductionSlidesView", {})
}
