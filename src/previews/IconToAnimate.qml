import QtQuick
import Lumora.Common

// One tile of an animated band: the theme's background (picture, stripes or colour),
// the symbol in the theme's style, the foreground; 5 points of room on every side and
// no shadow under a white background.
Item {
    id: root

    required property var theme
    required property string systemName
    required property real size

    readonly property bool hasPicture: root.theme.backgroundImage === true
    readonly property var stripes: root.theme.stripeColorHexes ?? []
    readonly property real inner: Math.max(0, size - 10)

    implicitWidth: size
    implicitHeight: size

    Item {
        anchors.centerIn: parent
        width: root.inner
        height: root.inner

        // Picture: framed 15 points smaller than the tile and masked by its own corners.
        Rectangle {
            objectName: "tilePicture"
            visible: root.hasPicture
            anchors.centerIn: parent
            width: Math.max(0, root.size - 15)
            height: width
            radius: 20
            color: "#B0B0B0"
            property string pictureName: root.theme.imageName ?? ""
        }
        // Stripes: equal horizontal bands without gaps.
        Rectangle {
            objectName: "tileStripes"
            visible: !root.hasPicture && root.stripes.length > 0
            anchors.fill: parent
            radius: 20
            clip: true
            Column {
                anchors.fill: parent
                Repeater {
                    model: root.stripes
                    Rectangle {
                        required property string modelData
                        width: parent.width
                        height: parent.height / root.stripes.length
                        color: "#" + modelData
                    }
                }
            }
        }
        Rectangle {
            objectName: "tileColour"
            visible: !root.hasPicture && root.stripes.length === 0
            anchors.fill: parent
            radius: 20
            color: "#" + (root.theme.backgroundColor ?? "FFFFFF")
        }
        // The glyph: 0.43 of the tile, in the theme's style.
        SymbolStandIn {
            objectName: "tileGlyph"
            anchors.centerIn: parent
            name: root.systemName
            size: 0.43 * root.size * Preferences.iconSize / 100
            color: "#" + (root.theme.iconColor ?? "FFFFFF")
        }
        Rectangle {
            objectName: "tileForeground"
            visible: root.theme.hasForeground === true
            anchors.fill: parent
            radius: 20
            color: "transparent"
            property string pictureName: root.theme.foregroundName ?? ""
        }
    }
}
