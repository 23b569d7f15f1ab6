import QtQuick
import Lumora.Common

// Toolbar items side by side; from system version 26 they sit on a glass capsule.
Item {
    id: root
    default property alias items: holder.data
    readonly property bool glass: Device.usesGlass
    // Something in it is shown. Read from the laid-out width, never used to hide the
    // group itself, so a page coming back on screen shows its items again.
    readonly property bool hasItems: holder.childrenRect.width > 0

    implicitWidth: root.hasItems ? holder.childrenRect.width + (root.glass ? 16 : 0) : 0
    implicitHeight: 44
    width: implicitWidth
    height: implicitHeight

    // Inset from the bar's edges, so at the top of the window it does not touch the frame.
    Rectangle {
        objectName: "toolbarCapsule"
        visible: root.glass && root.hasItems
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: parent.height - 2 * Style.toolbarCapsuleInset
        radius: height / 2
        color: Style.glassFill
        border.width: 1
        border.color: Style.glassStroke
    }
    Item {
        id: holder
        x: root.glass ? 8 : 0
        width: childrenRect.width
        height: parent.height
    }
}
