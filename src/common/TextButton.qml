import QtQuick
import QtQuick.Controls
import Lumora.Common

// A plain text button in the accent colour ("Done", "Edit", "Cancel"): no fill, dimmed
// while pressed or disabled. `strong` sets it in semibold, for the action that ends a sheet.
AbstractButton {
    id: root

    property bool strong: false
    property color tint: Style.accent

    implicitWidth: label.implicitWidth + 2 * Style.spacing
    implicitHeight: 44
    padding: 0
    focusPolicy: Qt.TabFocus
    Accessible.name: root.text

    contentItem: Text {
        id: label
        text: root.text
        color: root.tint
        font.pixelSize: Style.body
        font.weight: root.strong ? Font.DemiBold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        opacity: !root.enabled ? 0.35 : (root.pressed ? 0.5 : 1)
    }
    background: null
}
