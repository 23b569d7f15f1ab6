import QtQuick

// The regular glass effect over a tile (system version 26 and later): a bright rim
// and a soft highlight across the top, leaving the tile itself visible.
Rectangle {
    id: root
    color: "transparent"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.5)

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 1
        height: parent.height * 0.5
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.30) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
}
