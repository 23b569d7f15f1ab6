import QtQuick

// One theme on the nine sample tiles of a card's face.
CardFace {
    id: root
    property var theme: ({})
    themes: [root.theme]
}
