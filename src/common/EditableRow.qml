import QtQuick
import Lumora.Common

// A list row that can be swiped left to delete and dragged by its grip to move. It only
// asks: the list runs the operation, with the platform's move rule (the destination is
// an index of the list before the move).
Item {
    id: root

    required property int index
    // How many rows the list has, and how tall one is, to place a dragged row.
    required property int count
    property real rowHeight: root.height
    // The row itself.
    default property alias row: slider.data

    signal deleteRequested(int index)
    signal moveRequested(var offsets, int destination)

    readonly property real deleteWidth: 80
    readonly property bool moving: grip.active

    // Where a row dropped at vertical offset dy lands: a destination before the move.
    function destinationFor(dy) {
        const steps = Math.round(dy / root.rowHeight)
        const target = Math.max(0, Math.min(root.count - 1, root.index + steps))
        return target > root.index ? target + 1 : target
    }

    implicitHeight: slider.childrenRect.height
    z: root.moving ? 10 : 0

    Rectangle {
        objectName: "deleteAction"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: Math.max(root.deleteWidth, -slider.x)
        visible: slider.x < 0
        color: "#ff3b30"
        Text {
            anchors.centerIn: parent
            text: qsTr("Delete")
            color: "white"
            font.pixelSize: 17
        }
        TapHandler {
            onTapped: root.deleteRequested(root.index)
        }
    }

    Item {
        id: slider
        width: root.width
        height: root.height
        y: root.moving ? grip.translation.y : 0
        Behavior on x {
            enabled: !swipe.active
            NumberAnimation { duration: 150 }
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

    // The grip at the trailing edge, between the label and the chevron.
    SymbolImage {
        objectName: "moveGrip"
        anchors { right: parent.right; rightMargin: 44; verticalCenter: slider.verticalCenter }
        visible: root.count > 1 && slider.x === 0
        name: "line.3.horizontal"
        size: 18
        color: "#8e8e93"

        DragHandler {
            id: grip
            target: null
            xAxis.enabled: false
            onActiveChanged: {
                if (grip.active)
                    return
                const destination = root.destinationFor(grip.translation.y)
                if (destination !== root.index && destination !== root.index + 1)
                    root.moveRequested([root.index], destination)
            }
        }
    }
}
