import QtQuick
import QtQuick.Controls
import Lumora.Common

// A tile that opens the theme preview; dims while pressed, like a plain link. Off
// where no preview screen is registered (a screen opened alone in a test).
AbstractButton {
    id: root
    Accessible.name: text
    required property theme theme
    padding: 0
    background: null
    focusPolicy: Qt.TabFocus
    // Read out by its theme's title.
    text: root.theme.title
    Accessible.description: qsTr("theme")
    enabled: Router.has("DetailedThemeView")
    opacity: root.pressed ? 0.7 : 1.0
}
