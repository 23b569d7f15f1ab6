import QtQuick
import QtQuick.Controls

// A pop-up menu in the platform's rounded, translucent look.
Menu {
    id: root
    padding: 6
    // Kept inside the window, even when opened from a control at its edge.
    margins: Style.spacing
    background: Rectangle {
        implicitWidth: 250
        radius: 14
        color: Style.menuBackground
        border.width: 1
        border.color: Style.glassStroke
    }
}
