import QtQuick
import Lumora.Common
import QtQuick.Controls

// A button whose label shrinks a little while pressed and which plays its feedback once
// per press, at touch-down.
AbstractButton {
    id: root
    Accessible.name: text

    // light, medium, heavy, success, error, warning or selection.
    property string feedbackStyle: "light"
    // Its symbol is round (a gear or a plus in a circle, or a glass circle): so is the focus ring.
    property bool focusRound: false

    padding: 0
    background: null
    focusPolicy: Qt.TabFocus
    scale: root.pressed ? 0.95 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
    }

    onPressedChanged: if (root.pressed) Haptics.play(root.feedbackStyle)
}
