import QtQuick
import Lumora.Previews

// Three endless bands of tiles sized from the height offered: a tile is a 3.5th of it,
// and the middle band starts 35 points further left. Each band's tiles are a model.
Column {
    id: root

    required property list<IconBandModel> bands
    readonly property real tileSize: height / 3.5

    spacing: 8

    Repeater {
        model: root.bands
        // The band's content is a component its scroller loads six times; Qt 6.4 cannot
        // bind that, and its qmllint counts the ids it reads as unqualified.
        // qmllint disable unqualified
        delegate: InfiniteScroller {
            id: band
            required property IconBandModel modelData
            required property int index
            objectName: "band" + index
            width: root.width
            height: root.tileSize
            contentWidth: 3.5 * root.tileSize
            content: Component {
                Row {
                    x: band.index === 1 ? -35 : 0
                    width: band.modelData.count * root.tileSize
                    spacing: 0
                    Repeater {
                        model: band.modelData
                        IconToAnimate {
                            required property string symbol
                            systemName: symbol
                            size: root.tileSize
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
