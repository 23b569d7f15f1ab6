import QtQuick
import QtQuick.Controls

// A screen presented over the whole window (or, as a sheet, leaving a strip of the
// screen below it in sight), sliding up from the bottom. Its content is created when it
// opens and dropped when it closes.
Item {
    id: root

    property bool open: false
    property bool sheet: false
    property Component content
    signal closed()

    Popup {
        id: popup
        parent: Overlay.overlay
        x: 0
        y: root.sheet ? 12 : 0
        width: parent ? parent.width : 0
        height: parent ? parent.height - y : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: root.open
        background: Rectangle { color: Style.background; radius: root.sheet ? 12 : 0 }
        enter: Transition {
            NumberAnimation { property: "y"; from: popup.height; to: root.sheet ? 12 : 0; duration: 250; easing.type: Easing.OutCubic }
        }
        exit: Transition {
            NumberAnimation { property: "y"; to: popup.height; duration: 200; easing.type: Easing.InCubic }
        }
        onClosed: root.closed()

        Loader {
            anchors.fill: parent
            active: popup.visible
            sourceComponent: root.content
        }
    }
}
