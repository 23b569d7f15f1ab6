import QtQuick
import QtQuick.Controls
import Lumora.Common

// A list row that can be swiped left to delete and moved: in edit mode by its grip, outside
// it by a press held still for half a second and then dragged, and from the keyboard by
// moveBy(). A focus scope: when the list makes a moved row current, the row's focused
// control keeps the focus. It only asks: the list runs the operation, with the platform's
// move rule (the destination is an index of the list before the move).
FocusScope {
    id: root

    required property int index
    // How many rows the list has, and how tall one is, to place a dragged row.
    required property int count
    property real rowHeight: root.height
    // The row itself.
    default property alias row: content.data
    // Edit mode: a delete control leads each row, which gives it room, and a grip ends it.
    property bool editing: false
    // What the row shows, for the names screen readers give its controls.
    property string title
    readonly property real editInset: root.editing ? 44 : 0
    // The width left to the row's own content.
    readonly property real contentWidth: root.width - root.editInset

    // The list tells every row which of its rows is being dragged (-1: none) and where
    // that row would land now, so that the others make room for it. Room opens with an
    // animation only while `animatesRoom` is set: when a drag ends, the list clears it
    // first, so rows settle at once instead of sliding after the list has moved them.
    property int draggedIndex: -1
    property int dropIndex: -1
    property bool animatesRoom: false

    // Outside edit mode a held press lifts the row to be dragged; a quick tap is a tap.
    property bool holdToMove: !root.editing && root.count > 1
    property int holdInterval: 500

    signal deleteRequested(int index)
    // A press released before the hold, and not taken by a scroll or a swipe.
    signal tapped()
    signal moveRequested(var offsets, int destination)
    // While this row is dragged: where it would land, as a position in the list.
    signal dragMoved(int index, int position)
    signal dragEnded()

    readonly property real deleteWidth: 80
    readonly property bool moving: grip.active || lift.held
    // The row's own press while it is not lifted, for the row to show it.
    readonly property bool pressing: lift.pressed && !lift.held
    readonly property real dragOffset: grip.active ? grip.translation.y : lift.offset
    // How far this row steps aside for the dragged one.
    readonly property real room: {
        if (root.draggedIndex < 0 || root.draggedIndex === root.index)
            return 0
        if (root.draggedIndex < root.index && root.index <= root.dropIndex)
            return -root.rowHeight
        if (root.dropIndex <= root.index && root.index < root.draggedIndex)
            return root.rowHeight
        return 0
    }

    // Moves the row `steps` places up (negative) or down, within the list.
    function moveBy(steps) {
        const destination = root.destinationFor(steps * root.rowHeight)
        if (destination !== root.index && destination !== root.index + 1)
            root.moveRequested([root.index], destination)
    }
    // Alt+Up / Alt+Down on the row's focused control; other keys pass on.
    function moveByKey(event, steps) {
        event.accepted = (event.modifiers & Qt.AltModifier) !== 0
        if (event.accepted)
            root.moveBy(steps)
    }
    function finishMove(dy) {
        const destination = root.destinationFor(dy)
        root.dragEnded()
        if (destination !== root.index && destination !== root.index + 1)
            root.moveRequested([root.index], destination)
    }

    // The position a row dropped at vertical offset dy takes in the list.
    function positionFor(dy) {
        const steps = Math.round(dy / root.rowHeight)
        return Math.max(0, Math.min(root.count - 1, root.index + steps))
    }
    // The same as a destination before the move, the way the list counts it.
    function destinationFor(dy) {
        const target = root.positionFor(dy)
        return target > root.index ? target + 1 : target
    }

    implicitHeight: content.childrenRect.height
    // Lifted above its neighbours while dragged.
    z: root.moving ? 10 : 0

    AbstractButton {
        id: deleteAction
        objectName: "deleteAction"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: Math.max(root.deleteWidth, -slider.x)
        visible: slider.x < 0
        padding: 0
        focusPolicy: Qt.TabFocus
        text: qsTr("Delete")
        Accessible.name: root.title ? qsTr("Delete %1").arg(root.title) : text
        background: Rectangle {
            color: Style.destructive
        }
        contentItem: Text {
            text: deleteAction.text
            color: Style.onTint
            font.pixelSize: Style.body
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: root.deleteRequested(root.index)
    }

    // The dragged row's shadow, under the row and over its neighbours.
    SoftShadow {
        id: shadow
        objectName: "liftShadow"
        visible: root.moving
        x: slider.x - shadow.spread
        y: slider.y - shadow.spread
        width: slider.width + 2 * shadow.spread
        height: slider.height + 2 * shadow.spread
        cornerRadius: 0
        shadowRadius: 8
        color: Style.liftShadow
    }

    Item {
        id: slider
        objectName: "rowSlider"
        width: root.width
        height: root.height
        y: root.moving ? root.dragOffset : root.room
        // Lifted off the list while held.
        scale: lift.held ? 1.02 : 1
        Behavior on scale {
            NumberAnimation { duration: 120 }
        }
        Behavior on x {
            enabled: !swipe.active
            NumberAnimation { duration: 150 }
        }
        Behavior on y {
            enabled: root.animatesRoom && !root.moving
            NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
        }

        // A dragged row is opaque, so the row it passes over does not show through.
        Rectangle {
            objectName: "liftBackground"
            anchors.fill: parent
            visible: root.moving
            color: Style.elevatedBackground
            z: -1
        }

        // In edit mode the red control asks for the delete action, as a swipe does.
        AbstractButton {
            objectName: "editDelete"
            visible: root.editing
            focusPolicy: Qt.TabFocus
            // Shows the Delete button; named for the row it deletes.
            text: root.title ? qsTr("Remove %1").arg(root.title) : qsTr("Remove")
            Accessible.name: text
            x: 12
            width: 24
            height: content.height
            padding: 0
            background: null
            contentItem: SymbolImage {
                name: "minus.circle.fill"
                size: 22
                color: Style.destructive
            }
            // Tab goes on to the Delete this shows, before the next row's minus.
            KeyNavigation.tab: deleteAction.visible ? deleteAction : null
            onClicked: slider.x = slider.x < 0 ? 0 : -root.deleteWidth
        }
        Item {
            id: content
            x: root.editInset
            width: root.contentWidth
            height: content.childrenRect.height
            Behavior on x {
                NumberAnimation { duration: 150 }
            }
        }
    }

    // Swiping left shows the delete action; a long swipe deletes at once.
    DragHandler {
        id: swipe
        target: null
        yAxis.enabled: false
        property real start: 0
        onActiveChanged: {
            if (swipe.active) {
                swipe.start = slider.x
                return
            }
            // The gesture's own length decides, not where an unfinished spring-back was.
            if (swipe.translation.x < -root.width * 0.6)
                root.deleteRequested(root.index)
            else
                slider.x = slider.x < -root.deleteWidth / 2 ? -root.deleteWidth : 0
        }
        onTranslationChanged: if (swipe.active) slider.x = Math.min(0, swipe.start + swipe.translation.x)
    }

    // The grip at the trailing edge, where the row's chevron is outside edit mode.
    SymbolImage {
        objectName: "moveGrip"
        anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: slider.verticalCenter }
        visible: root.editing && root.count > 1 && slider.x === 0
        name: "line.3.horizontal"
        size: 18
        color: Style.gray

        DragHandler {
            id: grip
            target: null
            xAxis.enabled: false
            // A finger-sized hold around the small symbol.
            margin: 13
            onActiveChanged: {
                if (grip.active) {
                    root.dragMoved(root.index, root.index)
                    return
                }
                root.finishMove(grip.translation.y)
            }
            onTranslationChanged: if (grip.active) root.dragMoved(root.index, root.positionFor(grip.translation.y))
        }
    }

    // Over the row outside edit mode: a tap passes on as tapped(); a move before the hold
    // is left to the list (scroll) or the swipe, which take the press; a press held still
    // lifts the row, and from then on the press is the row's, so it follows the pointer.
    MouseArea {
        id: lift
        objectName: "holdToMove"
        property bool held: false
        property real startY: 0
        property real offset: 0
        anchors.fill: parent
        enabled: root.holdToMove && slider.x === 0
        pressAndHoldInterval: root.holdInterval
        preventStealing: lift.held
        onPressed: mouse => lift.startY = mouse.y
        onPressAndHold: {
            lift.offset = 0
            lift.held = true
            root.dragMoved(root.index, root.index)
        }
        onPositionChanged: mouse => {
            if (!lift.held)
                return
            lift.offset = mouse.y - lift.startY
            root.dragMoved(root.index, root.positionFor(lift.offset))
        }
        onReleased: {
            if (!lift.held)
                return
            lift.held = false
            root.finishMove(lift.offset)
            lift.offset = 0
        }
        onCanceled: {
            if (!lift.held)
                return
            lift.held = false
            lift.offset = 0
            root.dragEnded()
        }
        onClicked: root.tapped()
    }
}
