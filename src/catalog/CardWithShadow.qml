import QtQuick
import Lumora.Common

// A 170 × 200 card (with its 3-point side margins) over its soft shadow.
Item {
    id: root
    default property alias card: holder.data
    property real shadowRadius: 10

    implicitWidth: 176
    implicitHeight: 200

    SoftShadow {
        x: 3 - spread
        y: -spread
        width: 170 + 2 * spread
        height: 200 + 2 * spread
        cornerRadius: 15
        shadowRadius: root.shadowRadius
        color: Qt.rgba(0, 0, 0, 0.2)
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
