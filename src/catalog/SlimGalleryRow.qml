pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Previews

// A titled row of small tiles: the first ten themes of the list.
Column {
    id: root

    property string gallerytitle
    property var gallerylist: []

    bottomPadding: 5

    RowHeader {
        width: root.width
        gallerytitle: root.gallerytitle
        gallerylist: root.gallerylist
    }
    ListView {
        objectName: "rowTiles"
        width: root.width
        height: 85
        orientation: ListView.Horizontal
        leftMargin: 15
        rightMargin: 15
        spacing: Style.spacing
        boundsBehavior: Flickable.StopAtBounds
        model: root.gallerylist.slice(0, 10)
        delegate: ThemeLink {
            id: tile
            required property var modelData
            theme: modelData
            width: 85 + 10
            height: 85
            onClicked: Navigation.pushThemeDetail(tile.modelData)
            contentItem: Item {
                SoftShadow {
                    x: -spread
                    y: -spread
                    width: 85 + 2 * spread
                    height: 85 + 2 * spread
                    cornerRadius: 25
                    shadowRadius: 10
                    color: Qt.rgba(0, 0, 0, 0.2)
                }
                CompactThumbnailPreview { theme: tile.modelData }
            }
        }
    }
}
