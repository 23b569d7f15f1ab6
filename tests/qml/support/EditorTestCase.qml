import QtQuick
import QtTest
import Lumora.Common

// What the editor's tests share: reaching a row of a form that scrolls under a floating
// "Next", typing, picking a colour, and the tiles of a picker's rows.
AppTestCase {
    id: root

    // Wheels the screen's scroll view until `item` is wholly shown and, on the editor,
    // clear of the bottom 90 points, where "Next" floats.
    function reveal(screen, item) {
        verify(item, "nothing to reveal")
        const editor = screen.objectName === "CustomThemeView"
        const scroller = findChild(screen, editor ? "editorScroller" : "pickerScroller")
        const floor = editor ? 90 : 0
        const clear = () => {
            if (!onScreen(item))
                return false
            const top = item.mapToItem(null, 0, 0).y
            return top >= 44 && top + item.height <= item.Window.height - floor
        }
        for (let i = 0; i < 60 && !clear(); ++i) {
            const top = item.mapToItem(null, 0, 0).y
            mouseWheel(scroller, scroller.width / 2, scroller.height / 2, 0, top > item.Window.height / 2 ? -120 : 120)
            wait(30)
        }
        tryVerify(clear, 3000, (item.objectName || "item") + " not reached")
        return item
    }
    function clickIn(screen, name) {
        const item = findChild(screen, name)
        verify(item, name + " exists")
        reveal(screen, item)
        return click(item)
    }
    function typeText(text) {
        for (const ch of text)
            keyClick(ch)
    }
    // Opens the colour row's picker, taps a swatch (RRGGBB) and closes it.
    function pickColor(screen, rowName, hex) {
        clickIn(screen, rowName + "Well")
        const picker = findChild(screen, rowName).picker
        tryCompare(picker, "opened", true)
        click(findChild(picker.contentItem, "swatch:" + hex))
        click(findChild(picker.contentItem, "colorDone"))
        tryCompare(picker, "visible", false)
    }
    // The tiles of a picker's category row, in order.
    function tilesOf(picker, title) {
        const row = findChild(picker, "category:" + title)
        verify(row, "row " + title)
        const tiles = findAll(row, c => c.objectName.startsWith("tile:"))
        tiles.sort((a, b) => parseInt(a.objectName.split(":")[1]) - parseInt(b.objectName.split(":")[1]))
        return tiles
    }
    function tileName(tile) {
        return tile.objectName.split(":").slice(2).join(":")
    }
}
