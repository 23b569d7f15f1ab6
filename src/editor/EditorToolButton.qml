import QtQuick
import QtQuick.Controls
import Lumora.Common

// A toolbar button showing one symbol; dimmed while there is nothing for it to do.
AbstractButton {
    id: root

    property string symbol

    implicitWidth: 30
    implicitHeight: 30
    focusPolicy: Qt.NoFocus

    contentItem: SymbolImage {
        name: root.symbol
        size: 20
        color: Device.usesGlass ? Style.label : Style.accent
        opacity: !root.enabled ? 0.3 : (root.pressed ? 0.5 : 1)
    }
}
