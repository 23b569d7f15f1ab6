import QtQuick
import QtQuick.Controls
import Lumora.Common

// The icon well of the app screens: the chosen icon on a rounded tile, or "Add Icon".
// Tapping it opens the icon library on the same selection.
AbstractButton {
    id: root
    Accessible.name: text

    required property IconSelection selection
    readonly property bool empty: root.selection.selectedIcon === ""

    objectName: "iconWell"
    text: root.empty ? qsTr("Add Icon") : qsTr("Change Icon")
    implicitWidth: 150
    implicitHeight: 150
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: 30
        color: Style.alternative
        opacity: root.pressed ? 0.7 : 1
    }
    contentItem: Item {
        Column {
            visible: root.empty
            anchors.centerIn: parent
            spacing: 4
            SymbolImage {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "plus"
                size: 24
                color: Style.accent
            }
            Text {
                text: qsTr("Add Icon")
                color: Style.accent
                font.pixelSize: Style.body
            }
        }
        SymbolImage {
            id: glyph
            objectName: "wellGlyph"
            visible: !root.empty
            anchors.centerIn: parent
            name: root.selection.selectedIcon
            isSystemIcon: root.selection.isSystemIconSelected
            size: 60
            color: Style.accent
        }
    }

    onClicked: Router.push("IconListView", { selection: root.selection })
}
