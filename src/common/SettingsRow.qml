import QtQuick
import Lumora.Common

// A settings entry: a white symbol on a 35-point rounded square, then the title.
Row {
    id: root

    property string image
    property string title
    property color rectColor: Style.accent
    property color titleColor: Style.label

    spacing: Style.spacing

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 35
        height: 35
        radius: 10
        color: root.rectColor

        SymbolImage {
            anchors.centerIn: parent
            name: root.image
            color: "white"
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 5
        text: root.title
        color: root.titleColor
        font.pixelSize: Style.body
    }
}
