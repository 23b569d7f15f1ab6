import QtQuick
import QtQuick.Controls
import Lumora.Common

// A form row with a colour well; tapping anywhere on the row opens the colour picker.
EditorRow {
    id: root

    property color color: "white"
    readonly property alias picker: picker
    // The user picked `color`.
    signal picked(color color)

    AbstractButton {
        id: well
        objectName: root.objectName + "Well"
        implicitWidth: 30
        implicitHeight: 30
        focusPolicy: Qt.TabFocus
        Accessible.name: root.label
        background: Rectangle {
            radius: 15
            color: root.color
            border.width: 2
            border.color: Style.separator
        }
        onClicked: root.openPicker()
    }

    // The label and the room around the well open the picker too; beneath the row's
    // items so the well keeps its own press look.
    MouseArea {
        objectName: root.objectName + "Area"
        parent: root
        anchors.fill: parent
        z: -1
        onClicked: root.openPicker()
    }

    function openPicker() {
        picker.current = root.color
        picker.open()
    }

    ColorPickerPopup {
        id: picker
        objectName: root.objectName + "Picker"
        title: root.label
        onChosen: c => root.picked(c)
    }
}
