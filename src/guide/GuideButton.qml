import QtQuick
import QtQuick.Controls
import Lumora.Common

// The guide's main buttons ("Next", "Reapply Theme", "Remove Theme", the save button):
// from system version 26 a white headline label on a prominent glass capsule; earlier a
// RoundedBarButton in the prominent style with a clear tint, so only the bar shows.
ProminentButton {
    id: root

    property color barColor: Style.accent
    // Glass capsule size; a glassWidth of 0 lets the label and its margin decide.
    property real glassWidth: 300
    property real glassHeight: 55
    // Room left under the bar in the older style.
    property real barBottomMargin: 0

    tint: root.glass ? root.barColor : "transparent"
    implicitWidth: root.glass ? (root.glassWidth > 0 ? root.glassWidth : glassLabel.implicitWidth) : 300
    implicitHeight: root.glass ? root.glassHeight : 55 + root.barBottomMargin

    contentItem: Item {
        Text {
            id: glassLabel
            visible: root.glass
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            padding: Style.margin
            text: root.text
            color: "white"
            font.pixelSize: Style.headline
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
        RoundedBarButton {
            visible: !root.glass
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.barBottomMargin
            text: root.text
            color: root.barColor
        }
    }
}
