import QtQuick
import Lumora.Common

// The card behind ThumbnailPreview and MultiThemeThumbnailPreview: a tilted grid of
// tiles on a rounded "SecondColor" card with the title on a translucent bar.
Item {
    id: root
    objectName: "themeCard"

    property real cardWidth: 170
    property real cardHeight: 200
    property string cardTitle
    property alias grid: gridHolder.sourceComponent
    // What lies behind the card, for its rounded corners.
    property color backdrop: Style.background

    implicitWidth: root.cardWidth + 6
    implicitHeight: root.cardHeight

    Item {
        id: card
        x: 3
        width: root.cardWidth
        height: root.cardHeight
        // The grid draws itself as one picture of the card's size, so a scrolling list
        // moves one texture per card and nothing is turned or kept in a layer.

        Rectangle {
            anchors.fill: parent
            color: Style.named("SecondColor")
        }
        Loader {
            id: gridHolder
            anchors.fill: parent
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 50
            color: Style.thinMaterial
            Text {
                objectName: "cardTitle"
                anchors.fill: parent
                leftPadding: Style.margin
                verticalAlignment: Text.AlignVCenter
                text: root.cardTitle
                elide: Text.ElideRight
                color: Style.named("TextColor")
                font.pixelSize: Style.headline
                font.weight: Font.DemiBold
            }
        }
        RoundedClip {
            anchors.fill: parent
            radius: 15
            color: root.backdrop
        }
    }
}
