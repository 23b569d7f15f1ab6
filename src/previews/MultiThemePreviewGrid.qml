import QtQuick
import Lumora.Common

// A category on the nine sample tiles of a card's face: tile i shows theme i mod n of the
// list. An empty category has no theme to draw: the face shows no tiles.
CardFace {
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
}
