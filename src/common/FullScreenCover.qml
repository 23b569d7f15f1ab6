import QtQuick
import QtQuick.Controls
import Lumora.Common

// A screen presented over the whole window (or, as a sheet, leaving a strip of the
// screen below it in sight), sliding up from the bottom. Its content is created when it
// opens and dropped when it closes. A sheet can be swiped down and away; it then closes
// by itself and says so with `closed`, like any other closing. On a tablet a sheet is a
// form sheet: about 540 points wide, centred, with an edge that shows in the dark.
Item {
    id: root

    property bool open: false
    property bool sheet: false
    property Component content
    // Initial properties of the content.
    property var contentProperties: ({})
    signal closed()

    // The content while the cover is up, else null.
    readonly property Item shown: holder.item
    // How far down a swipe must carry the sheet for it to go.
    readonly property real dismissDistance: 120
    readonly property bool formSheet: root.sheet && Device.isTablet

    Component.onDestruction: Router.coverClosed(root)

    // Closes it as a swipe or Ctrl+W does: `closed` follows, and the owner clears its flag.
    function dismiss() { popup.close() }

    Popup {
        id: popup
        parent: Overlay.overlay
        // Where it rests. Its size follows this, never the moving y: a size that followed
        // y while the popup kept itself inside the window looped.
        readonly property real restY: !parent ? 0 : root.formSheet ? (parent.height - popup.height) / 2 : (root.sheet ? 12 : 0)
        x: parent ? (parent.width - width) / 2 : 0
        y: restY
        width: !parent ? 0 : root.formSheet ? Math.min(540, parent.width - 2 * Style.margin) : parent.width
        height: !parent ? 0 : root.formSheet ? Math.min(720, parent.height - 2 * 40) : parent.height - (root.sheet ? 12 : 0)
        padding: 0
        modal: true
        // Keys go to the cover; Tab stays inside it and never reaches the page it hides.
        focus: true
        closePolicy: Popup.NoAutoClose
        visible: root.open
        background: Rectangle {
            // A sheet is raised: in the dark it is grey, apart from the black page below.
            color: root.sheet ? Style.elevatedBackground : Style.background
            radius: root.sheet ? 12 : 0
            border.width: root.formSheet ? 1 : 0
            border.color: Style.separator
        }
        Overlay.modal: Rectangle { color: Style.dimmer }
        enter: Transition {
            NumberAnimation { property: "y"; from: popup.parent ? popup.parent.height : popup.height; to: popup.restY; duration: 250; easing.type: Easing.OutCubic }
        }
        exit: Transition {
            NumberAnimation { property: "y"; to: popup.parent ? popup.parent.height : popup.height; duration: 200; easing.type: Easing.InCubic }
        }
        onClosed: {
            root.closed()
            // A swipe closed it past the binding: follow `open` again.
            popup.visible = Qt.binding(() => root.open)
        }


        // Made with createObject, not a Loader: that keeps a component's own context, so
        // components of files with bound component behaviour can be shown too.
        Item {
            id: holder
            anchors.fill: parent
            property Item item: null
        }
        onVisibleChanged: {
            if (popup.visible)
                Router.coverOpened(root)
            else
                Router.coverClosed(root)
            popup.sync()
        }
        Connections {
            target: root
            function onContentChanged() { popup.sync() }
        }
        Component.onCompleted: popup.sync()
        function sync() {
            if (popup.visible && !holder.item && root.content) {
                const made = root.content.createObject(holder, root.contentProperties)
                if (made)
                    made.anchors.fill = holder
                holder.item = made
            } else if (!popup.visible && holder.item) {
                holder.item.destroy()
                holder.item = null
            }
        }

        DragHandler {
            id: swipe
            objectName: "sheetSwipe"
            enabled: root.sheet
            target: null
            xAxis.enabled: false
            onTranslationChanged: if (swipe.active) popup.y = popup.restY + Math.max(0, swipe.translation.y)
            onActiveChanged: {
                if (swipe.active)
                    return
                if (swipe.translation.y > root.dismissDistance)
                    popup.close()
                else
                    popup.y = Qt.binding(() => popup.restY)
            }
        }
    }
}
