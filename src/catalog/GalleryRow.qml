pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Previews

// A titled row of large cards: the first ten themes; the rest behind "See All".
Column {
    id: root

    property string gallerytitle
    property var gallerylist: []

    bottomPadding: 10

    RowHeader {
        width: root.width
        gallerytitle: root.gallerytitle
        gallerylist: root.gallerylist
    }
    ListView {
        objectName: "rowTiles"
        width: root.width
        height: 200
        orientation: ListView.Horizontal
        leftMargin: 15
        rightMargin: 15
        spacing: Style.spacing
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        model: root.gallerylist.slice(0, 10)
        delegate: ThemeLink {
            id: tile
            required property var modelData
            theme: modelData
            width: 176
            height: 200
            onClicked: Navigation.pushThemeDetail(tile.modelData)
            contentItem: CardWithShadow {
                ThumbnailPreview { theme: tile.modelData }
            }
        }
    }
}
