import QtQuick
import QtQuick.Controls
import Lumora.Common

// A plain button showing one symbol: in the accent colour, or in the label colour on the
// glass bars of system version 26 (tint); dimmed while there is nothing for it to do.
AbstractButton {
    id: root

    property string symbol
    property real symbolSize: 20
    // Bars of version 26 draw their symbols in the label colour; elsewhere the accent.
    property color tint: Device.usesGlass ? Style.label : Style.accent
    // A symbol in a circle gets a round focus ring.
    readonly property bool focusRound: /\.circle(\.fill)?$/.test(root.symbol)

    implicitWidth: 30
    implicitHeight: 30
    // The symbol is drawn at symbolSize: filling the whole button, its picture was
    // stretched to the button's side, blurred and half again as large.
    horizontalPadding: Math.max(0, (root.width - root.symbolSize) / 2)
    verticalPadding: Math.max(0, (root.height - root.symbolSize) / 2)
    focusPolicy: Qt.TabFocus
    Accessible.name: root.text.length > 0 ? root.text : root.symbol

    contentItem: SymbolImage {
        name: root.symbol
        size: root.symbolSize
        color: root.tint
        opacity: !root.enabled ? 0.3 : (root.pressed ? 0.5 : 1)
    }
}
