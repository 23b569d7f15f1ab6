import QtQuick
import Lumora.Common
import Lumora.Previews

// A theme card's face in the app's style: "SecondColor" under the tiles, the thin
// material under the title, continuous corners of 15 points.
ThemeCardFace {
    fill: Style.named("SecondColor")
    band: Style.thinMaterial
    bandHeight: 50
    radius: 15
    spacing: Style.spacing
}
