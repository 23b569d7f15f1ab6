import QtQuick
import Lumora.Common

// The card behind ThumbnailPreview and MultiThemeThumbnailPreview: a tilted grid of
// tiles on a rounded "SecondColor" card with the title on a translucent band. The face is
// one picture of the card's size, so a scrolling list moves one texture per card, nothing
// is turned, clipped or kept in a layer, and the corners show whatever lies behind.
Item {
    id: root
    objectName: "themeCard"

    property real cardWidth: 170
    property real cardHeight: 200
    property string cardTitle
    property alias grid: face.sourceComponent

    implicitWidth: root.cardWidth + 6
    implicitHeight: root.cardHeight

    Loader {
        id: face
        x: 3
        width: root.cardWidth
        height: root.cardHeight
    }
    Text {
        objectName: "cardTitle"
        x: 3
        y: root.cardHeight - 50
        width: root.cardWidth
        height: 50
        leftPadding: Style.margin
        verticalAlignment: Text.AlignVCenter
        text: root.cardTitle
        elide: Text.ElideRight
        color: Style.named("TextColor")
        font.pixelSize: Style.headline
        font.weight: Font.DemiBold
    }
}
