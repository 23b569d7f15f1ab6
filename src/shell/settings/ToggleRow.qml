import QtQuick
import QtQuick.Controls
import Lumora.Common

// A form row with a title and a switch. The switch shows `checked` and asks for a change
// with `toggled`; the owner writes the preference, which then flows back.
Item {
    id: root

    property string title
    property bool checked
    signal toggled(bool on)

    width: parent ? parent.width : 0
    implicitHeight: 48
    height: implicitHeight

    Text {
        anchors { left: parent.left; leftMargin: Style.margin; right: toggle.left; rightMargin: Style.spacing
                  verticalCenter: parent.verticalCenter }
        text: root.title
        wrapMode: Text.WordWrap
        color: Style.label
        font.pixelSize: Style.body
    }
    Switch {
        id: toggle
        objectName: "toggle"
        anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
        width: 51
        height: 31
        checked: root.checked
        focusPolicy: Qt.NoFocus
        padding: 0
        // The stored value decides what shows, so the binding to it is put back after a tap.
        onToggled: {
            const on = toggle.checked
            toggle.checked = Qt.binding(() => root.checked)
            root.toggled(on)
        }
        indicator: Rectangle {
            implicitWidth: 51
            implicitHeight: 31
            radius: height / 2
            color: toggle.checked ? "#34c759" : (Style.dark ? "#39393d" : "#e9e9ea")
            Behavior on color { ColorAnimation { duration: 150 } }
            Rectangle {
                x: toggle.checked ? parent.width - width - 2 : 2
                y: 2
                width: 27
                height: 27
                radius: height / 2
                color: "white"
                Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            }
        }
        contentItem: null
    }
    Rectangle {
        anchors { left: parent.left; leftMargin: Style.margin; right: parent.right; bottom: parent.bottom }
        height: 0.5
        color: Style.separator
    }
}
