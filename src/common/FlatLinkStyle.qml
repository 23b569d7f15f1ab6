import QtQuick
import QtQuick.Controls

// A button that draws its label exactly as it comes: no pressed look, tint or background.
AbstractButton {
    Accessible.name: text
    padding: 0
    background: null
    focusPolicy: Qt.TabFocus
}
