import QtQuick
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
    // The bar's height and the room left under it in the older style.
    property real barHeight: 55
    property real barBottomMargin: 0
    // The label's compact row (BarLabel), for a longer text on a 300-point button.
    property bool compactLabel: false

    tint: root.glass ? root.barColor : "transparent"
    implicitWidth: root.glass ? (root.glassWidth > 0 ? root.glassWidth : glassLabel.implicitWidth) : 300
    implicitHeight: root.glass ? root.glassHeight : root.barHeight + root.barBottomMargin

    contentItem: Item {
        BarLabel {
            id: glassLabel
            objectName: "glassLabel"
            visible: root.glass
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            text: root.text
            sfsymbol: root.sfsymbol
            compact: root.compactLabel
        }
        RoundedBarButton {
            objectName: "roundedBar"
            visible: !root.glass
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.barBottomMargin
            height: root.barHeight
            text: root.text
            color: root.barColor
            sfsymbol: root.sfsymbol
            compact: root.compactLabel
        }
    }
}
