import QtQuick
import Lumora.Common

// One theme on the nine sample tiles of a card's face.
CardFace {
    id: root
    property theme theme
    themes: [root.theme]
}
