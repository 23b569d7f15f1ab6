import QtQuick
import QtTest
import Lumora.Common

// Rows of the app list: a swipe asks to delete the row, a drag by the grip asks to move
// it, with the destination counted before the move.
Item {
    width: 393
    height: 600

    Column {
        id: rows
        width: parent.width
        Repeater {
            id: repeater
            model: 4
            EditableRow {
                required property int modelData
                index: modelData
                count: 4
                width: rows.width // qmllint disable unqualified
                Rectangle {
                    width: 393
                    height: 60
                    color: "white"
                }
                title: "Row " + modelData
                onDeleteRequested: index => recorder.deleted.push(index)
                onMoveRequested: (offsets, destination) => recorder.moves.push([offsets[0], destination])
            }
        }
    }

    QtObject {
        id: recorder
        property var deleted: []
        property var moves: []
    }

    TestCase {
        name: "EditableRow"
        when: windowShown

        // In edit mode, where the grips are.
        function init() {
            recorder.deleted = []
            recorder.moves = []
            for (let i = 0; i < repeater.count; ++i)
                repeater.itemAt(i).editing = true
        }

        function test_move_data() {
            return [
                { tag: "first down two", row: 0, dy: 120, move: [0, 3] },
                { tag: "last to the top", row: 3, dy: -180, move: [3, 0] },
                { tag: "past the end stays last", row: 1, dy: 600, move: [1, 4] },
                { tag: "a small nudge is no move", row: 2, dy: 20, move: null },
            ]
        }
        function test_move(data) {
            const grip = findChild(repeater.itemAt(data.row), "moveGrip")
            // In the column's coordinates: the grip travels with the row.
            const from = grip.mapToItem(rows, grip.width / 2, grip.height / 2)
            mousePress(rows, from.x, from.y)
            for (let i = 1; i <= 10; ++i)
                mouseMove(rows, from.x, from.y + data.dy * i / 10)
            mouseRelease(rows, from.x, from.y + data.dy)
            compare(recorder.moves, data.move ? [data.move] : [])
        }

        function test_swipe_data() {
            return [
                { tag: "short swipe shows Delete", dx: -60, deleted: [], shown: true },
                { tag: "long swipe deletes", dx: -300, deleted: [1], shown: true },
                { tag: "tiny swipe springs back", dx: -20, deleted: [], shown: false },
            ]
        }
        function test_swipe(data) {
            const row = repeater.itemAt(1)
            mousePress(row, 200, 30)
            for (let i = 1; i <= 10; ++i)
                mouseMove(row, 200 + data.dx * i / 10, 30)
            mouseRelease(row, 200 + data.dx, 30)
            compare(recorder.deleted, data.deleted)
            const action = findChild(row, "deleteAction")
            tryCompare(action, "visible", data.shown)
            if (data.tag === "short swipe shows Delete") {
                mouseClick(action)
                compare(recorder.deleted, [1])
            }
            // Back to rest for the next case.
            const slider = findChild(row, "rowSlider")
            slider.x = 0
            tryCompare(slider, "x", 0)
        }

        // In editing, the keyboard alone deletes: Space on the row's minus shows Delete,
        // Tab reaches it and Space presses it; both are named for the row.
        function test_keyboardDeletes() {
            const row = repeater.itemAt(2)
            row.editing = true
            const minus = findChild(row, "editDelete")
            const action = findChild(row, "deleteAction")
            compare(minus.Accessible.name, "Remove Row 2")
            compare(action.Accessible.name, "Delete Row 2")
            minus.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(action, "visible", true)
            keyClick(Qt.Key_Tab)
            verify(action.activeFocus, "Tab did not reach Delete")
            keyClick(Qt.Key_Space)
            compare(recorder.deleted, [2])
            row.editing = false
            const slider = findChild(row, "rowSlider")
            slider.x = 0
            tryCompare(slider, "x", 0)
        }
    }
}
