pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Previews

// A titled row of the first ten themes of a list, the rest behind "See All": large cards,
// or small tiles when slim.
Column {
    id: root

    property string gallerytitle
    property ThemeListModel gallerylist
    property bool slim: false

    bottomPadding: root.slim ? 5 : 10

    RowHeader {
        width: root.width
        gallerytitle: root.gallerytitle
        gallerylist: root.gallerylist
    }
    ListView {
        id: tiles
        objectName: "rowTiles"
        width: root.width
        height: root.slim ? 85 : 200
        orientation: ListView.Horizontal
        leftMargin: 15
        rightMargin: 15
        spacing: Style.spacing
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: !root.slim
        model: ThemeFilterModel {
            sourceModel: root.gallerylist
            limit: 10
        }
        delegate: root.slim ? smallTile : largeCard
        readonly property ArrowKeys arrowKeys: ArrowKeys { view: tiles }
    }

    Component {
        id: largeCard
        ThemeLink {
            id: card
            width: 176
            height: 200
            onClicked: Navigation.pushThemeDetail(card.theme)
            contentItem: CardWithShadow {
                ThumbnailPreview { theme: card.theme }
            }
        }
    }
    Component {
        id: smallTile
        ThemeLink {
            id: tile
            width: 85 + 10
            height: 85
            onClicked: Navigation.pushThemeDetail(tile.theme)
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
                CompactThumbnailPreview { theme: tile.theme }
            }
        }
    }
}
