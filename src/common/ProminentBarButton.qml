import QtQuick
import QtQuick.Controls
import Lumora.Common

// The main buttons of a screen ("Next", "Save Theme to Photos", "Import custom icon", …):
// from system version 26 a white headline label, with an optional symbol, on a prominent
// glass capsule; earlier a RoundedBarButton in the prominent style with a clear tint, so
// only the bar shows.
ProminentButton {
    id: root

    property color barColor: Style.accent
    property string sfsymbol: ""
    // Glass capsule size; a glassWidth of 0 lets the label and its margin decide.
    property real glassWidth: 300
    property real glassHeight: 55
    // Room left under the bar in the older style.
    property real barBottomMargin: 0

    tint: root.glass ? root.barColor : "transparent"
    implicitWidth: root.glass ? (root.glassWidth > 0 ? root.glassWidth : glassLabel.implicitWidth) : 300
    implicitHeight: root.glass ? root.glassHeight : 55 + root.barBottomMargin

    contentItem: Item {
        BarLabel {
            id: glassLabel
            objectName: "glassLabel"
            visible: root.glass
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            text: root.text
            sfsymbol: root.sfsymbol
        }
        RoundedBarButton {
            objectName: "roundedBar"
            visible: !root.glass
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.barBottomMargin
            text: root.text
            color: root.barColor
            sfsymbol: root.sfsymbol
        }
    }
}
