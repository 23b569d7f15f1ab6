import QtQuick
import Lumora.Common
import Lumora.Previews

// One theme on the nine sample tiles, tilted as a card shows them.
TiltedIconGrid {
    id: root
    property var theme: ({})
    themes: [root.theme]
    spacing: Style.spacing
}
