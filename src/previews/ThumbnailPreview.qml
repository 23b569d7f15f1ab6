import QtQuick

// One theme as a card: its tiles on a tilted grid, its title below.
ThemeCard {
    id: root
    property var theme: ({})
    // Carried for the callers; the card does not draw it.
    property var customApp: null

    cardTitle: root.theme.title ?? ""
    grid: Component {
        PreviewGrid { theme: root.theme }
    }
}
