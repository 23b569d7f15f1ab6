import QtQuick
import QtQuick.Controls
import Lumora.Common

// A tile that opens the theme preview; dims while pressed, like a plain link. Off
// until the preview screen is there.
AbstractButton {
    id: root
    required property var theme
    padding: 0
    background: null
    focusPolicy: Qt.NoFocus
    enabled: Router.has("DetailedThemeView")
    opacity: root.pressed ? 0.7 : 1.0
}
