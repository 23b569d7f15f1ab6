import QtQuick
import QtQuick.Controls
import Lumora.Common

// A plain button showing one symbol: in the accent colour, or in the label colour on the
// glass bars of system version 26; dimmed while there is nothing for it to do.
AbstractButton {
    id: root

    property string symbol
    property real symbolSize: 20

    implicitWidth: 30
    implicitHeight: 30
    padding: 0
    focusPolicy: Qt.TabFocus
    Accessible.name: root.text.length > 0 ? root.text : root.symbol

    contentItem: SymbolImage {
        name: root.symbol
        size: root.symbolSize
        color: Device.usesGlass ? Style.label : Style.accent
        opacity: !root.enabled ? 0.3 : (root.pressed ? 0.5 : 1)
    }
}
