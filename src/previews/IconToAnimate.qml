import QtQuick
import Lumora.Common
import Lumora.Previews

// One tile of an animated band: the theme's background (a picture framed 15 points
// smaller than the tile, or stripes, or the colour), the symbol in the theme's style at
// 0.43 of the tile, then the foreground; 5 points of room on every side and, unlike the
// preview tile, no shadow under a white background.
Item {
    id: root

    required property theme theme
    required property string systemName
    required property real size

    implicitWidth: size
    implicitHeight: size

    Item {
        anchors.centerIn: parent
        width: Math.max(0, root.size - 10)
        height: width

        TileLayer {
            objectName: "tileBackground"
            anchors.fill: parent
            kind: TileLayer.Background
            theme: root.theme
            // (size − 15) for a picture inside the (size − 10) tile.
            pictureInset: 2.5
            radius: 20
        }
        UniversalIconRender {
            objectName: "tileGlyph"
            anchors.centerIn: parent
            theme: root.theme
            iconName: root.systemName
            isSystemIcon: true
            backSize: 500
            size: 0.43 * root.size
        }
        TileLayer {
            objectName: "tileForeground"
            visible: root.theme.hasForeground
            anchors.fill: parent
            kind: TileLayer.Foreground
            theme: root.theme
            radius: 20
        }
    }
}
