import QtQuick
import QtQuick.Controls
import Lumora.Common

// A plain button showing one 20-point symbol in the accent colour.
AbstractButton {
    id: root

    property string symbol

    implicitWidth: 20
    implicitHeight: 20
    focusPolicy: Qt.NoFocus
    Accessible.name: root.symbol

    contentItem: SymbolImage {
        name: root.symbol
        size: 20
        color: Style.accent
        opacity: root.pressed ? 0.4 : 1
    }
}
