import QtQuick
import Lumora.Common

// The mark on the chosen tile of a picker, for its bottom-trailing corner.
Rectangle {
    objectName: "selectionBadge"
    width: 27
    height: 27
    radius: width / 2
    color: Style.firstColor

    SymbolImage {
        anchors.centerIn: parent
        name: "checkmark.circle.fill"
        size: 22
        color: Style.accent
    }
}
