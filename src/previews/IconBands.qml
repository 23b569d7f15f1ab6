import QtQuick

// Three endless bands of tiles sized from the height offered: a tile is a 3.5th of it,
// and the middle band starts 35 points further left. `bands` holds per band a list of
// { theme, symbol }.
Column {
    id: root

    required property var bands
    readonly property real tileSize: height / 3.5

    spacing: 8

    Repeater {
        model: root.bands
        // The band's content is a component its scroller loads six times; Qt 6.4 cannot
        // bind that, and its qmllint counts the ids it reads as unqualified.
        // qmllint disable unqualified
        delegate: InfiniteScroller {
            id: band
            required property var modelData
            required property int index
            objectName: "band" + index
            width: root.width
            height: root.tileSize
            contentWidth: 3.5 * root.tileSize
            content: Component {
                Row {
                    x: band.index === 1 ? -35 : 0
                    width: band.modelData.length * root.tileSize
                    spacing: 0
                    Repeater {
                        model: band.modelData
                        IconToAnimate {
                            required property var modelData
                            theme: modelData.theme
                            systemName: modelData.symbol
                            size: root.tileSize
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
