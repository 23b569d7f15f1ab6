import QtQuick
import QtQuick.Controls
import Lumora.Common

// "Get Started": opens the introduction. Until the introduction screen is there it
// opens the gallery for new users, where the introduction ends, so a first start
// always has a way to a theme.
ProminentButton {
    id: root
    objectName: "NoFavoritesButton"

    // A clear tint before version 26, so that only the label's capsule is seen.
    tint: "transparent"
    text: qsTr("Get Started")

    contentItem: Rectangle {
        implicitWidth: label.implicitWidth + 2 * Style.margin
        implicitHeight: label.implicitHeight + 2 * Style.margin
        radius: height / 2
        color: Style.accent
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 10
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: "sparkles"
                size: Style.title3
                color: "white"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: "white"
                font.pixelSize: Style.headline
                font.weight: Font.Medium
            }
        }
    }
    onPressedChanged: if (pressed) Haptics.play("medium")
    onClicked: {
        if (Router.has("IntroductionSlidesView"))
            Router.push("IntroductionSlidesView", {})
        else
            root.showingGallery = true
    }

    property bool showingGallery: false

    NewUserGalleryCover {
        open: root.showingGallery
        onClosed: root.showingGallery = false
        onDismissRequested: root.showingGallery = false
    }
}
