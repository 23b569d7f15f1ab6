import QtQuick
import QtQuick.Controls

// A pop-up menu in the platform's rounded, translucent look.
Menu {
    id: root
    padding: 6
    background: Rectangle {
        implicitWidth: 250
        radius: 14
        color: Style.dark ? "#2c2c2e" : "#f9f9f9"
        border.width: 1
        border.color: Style.glassStroke
    }
}
