import QtQuick
import Lumora.Common

// Rounds the corners of the item it fills by painting their outside in `color` (the
// colour behind the item). Put it last, over a rectangularly clipped content.
Item {
    id: root
    property real radius: 15
    property color color: Style.background

    CornerMask { corner: CornerMask.TopLeft; x: 0; y: 0; width: root.radius; height: root.radius; color: root.color }
    CornerMask { corner: CornerMask.TopRight; x: root.width - root.radius; y: 0; width: root.radius; height: root.radius; color: root.color }
    CornerMask { corner: CornerMask.BottomLeft; x: 0; y: root.height - root.radius; width: root.radius; height: root.radius; color: root.color }
    CornerMask { corner: CornerMask.BottomRight; x: root.width - root.radius; y: root.height - root.radius; width: root.radius; height: root.radius; color: root.color }
}
