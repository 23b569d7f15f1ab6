import QtQuick
import Lumora.Common
import Lumora.Previews

// A category on the nine sample tiles: tile i shows theme i mod n of the list. An empty
// category has no theme to draw: the card shows no tiles.
TiltedIconGrid {
    id: root
    property ThemeListModel categoryList
    themes: {
        const list = root.categoryList
        const n = list ? Math.min(list.count, 9) : 0
        const out = []
        for (let i = 0; i < n; ++i)
            out.push(list.get(i))
        return out
    }
    spacing: Style.spacing
}
