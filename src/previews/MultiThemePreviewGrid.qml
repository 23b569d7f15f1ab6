import QtQuick

// A category on the nine sample tiles: tile i shows theme i mod n of the list.
IconGrid {
    id: root
    property var categoryList: []
    themeAt: function (index) {
        const n = root.categoryList.length
        // An empty category has no theme to draw: the tiles stay blank.
        return n > 0 ? root.categoryList[index % n] : ({ backgroundColor: "00000000" })
    }
}
