import QtQuick
import Lumora.Common

// A form row with a title and a switch. The switch shows `checked` and asks for a change
// with `toggled`; the owner writes the preference, which then flows back.
Item {
    id: root

    // The last row shown on its card draws no separator: the card's rounded edge closes it.
    readonly property bool lastShown: {
        const shown = root.parent ? root.parent.visibleChildren : []
        return shown.length > 0 && shown[shown.length - 1] === root
    }

    property string title
    property bool checked
    signal toggled(bool on)

    width: parent ? parent.width : 0
    // A title on two lines keeps the row's padding above and below it.
    implicitHeight: Math.max(48, title.implicitHeight + 2 * 11)
    height: implicitHeight

    Text {
        id: title
        anchors { left: parent.left; leftMargin: Style.margin; right: toggle.left; rightMargin: Style.spacing
                  verticalCenter: parent.verticalCenter }
        text: root.title
        wrapMode: Text.WordWrap
        color: Style.label
        font.pixelSize: Style.body
    }
    AppSwitch {
        id: toggle
        objectName: "toggle"
        anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
        text: root.title
        checked: root.checked
        focusPolicy: Qt.TabFocus
        Accessible.name: root.title
        // The stored value decides what shows, so the binding to it is put back after a tap.
        onToggled: {
            const on = toggle.checked
            toggle.checked = Qt.binding(() => root.checked)
            root.toggled(on)
        }
    }
    Rectangle {
        objectName: "rowSeparator"
        visible: !root.lastShown
        anchors { left: parent.left; leftMargin: Style.margin; right: parent.right; bottom: parent.bottom }
        height: 0.5
        color: Style.separator
    }
}
