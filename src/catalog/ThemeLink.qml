import QtQuick
import QtQuick.Controls
import Lumora.Common

// A tile that opens the theme preview; dims while pressed, like a plain link. Off
// where no preview screen is registered (a screen opened alone in a test).
AbstractButton {
    id: root
    required property var theme
    padding: 0
    background: null
    focusPolicy: Qt.NoFocus
    enabled: Router.has("DetailedThemeView")
    opacity: root.pressed ? 0.7 : 1.0
}
