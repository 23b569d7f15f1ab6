import QtQuick
import Lumora.Common

// A category on the nine sample tiles: tile i shows theme i mod n of the list.
IconGrid {
    id: root
    property ThemeListModel categoryList
    themeAt: function (index) {
        const n = root.categoryList ? root.categoryList.count : 0
        // An empty category has no theme to draw: the tiles stay blank.
        return n > 0 ? root.categoryList.get(index % n) : ({ backgroundColor: "00000000" })
    }
}
