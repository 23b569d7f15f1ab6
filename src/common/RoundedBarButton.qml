import QtQuick
import QtQuick.Layouts
import Lumora.Common

// A full-width bar, 55 points high, with an optional white symbol and a white headline
// text on a rounded rectangle. It has no action: screens use it as a button's label.
Item {
    id: root

    property string text
    // Absent: the default foreground colour.
    property color color: Style.label
    property string sfsymbol: ""
    // The label's compact row (BarLabel).
    property bool compact: false

    implicitWidth: label.implicitWidth + 20
    implicitHeight: 55
    Layout.fillWidth: true

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: root.color
    }

    BarLabel {
        id: label
        objectName: "barLabel"
        anchors.centerIn: parent
        width: Math.max(0, root.width - 20)
        height: parent.height
        text: root.text
        sfsymbol: root.sfsymbol
        compact: root.compact
    }
}
