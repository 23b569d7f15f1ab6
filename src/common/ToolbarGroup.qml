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
    readonly property real capsuleHeight: root.implicitHeight - 2 * Style.toolbarCapsuleInset
    // A lone symbol no wider than the capsule is tall sits in a circle: padded like a
    // word, it made a squat oval.
    readonly property real glassWidth: holder.childrenRect.width <= root.capsuleHeight
                                       ? root.capsuleHeight : holder.childrenRect.width + 16

    implicitWidth: root.hasItems ? (root.glass ? root.glassWidth : holder.childrenRect.width) : 0
    implicitHeight: 44
    width: implicitWidth
    height: implicitHeight

    // Inset from the bar's edges, so at the top of the window it does not touch the frame.
    Rectangle {
        objectName: "toolbarCapsule"
        visible: root.glass && root.hasItems
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: root.capsuleHeight
        radius: height / 2
        color: Style.glassFill
        border.width: 1
        border.color: Style.glassStroke
    }
    Item {
        id: holder
        x: root.glass ? (root.width - holder.width) / 2 : 0
        width: childrenRect.width
        height: parent.height
    }
}
