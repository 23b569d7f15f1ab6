import QtQuick
import Lumora.Common

// One theme as a card: its tiles on a tilted grid, its title below.
ThemeCard {
    id: root
    property theme theme
    // Carried for the callers; the card does not draw it.
    property var customApp: null

    cardTitle: root.theme.title
    // Qt 6.4 cannot bind a component that a Loader elsewhere creates, and its qmllint
    // counts the ids this component reads as unqualified.
    // qmllint disable unqualified
    grid: Component {
        PreviewGrid { theme: root.theme }
    }
    // qmllint enable unqualified
}
