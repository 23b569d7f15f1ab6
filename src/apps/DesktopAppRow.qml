import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common
import Lumora.Apps

// One app of this desktop: its own icon, its name and a check mark; a click chooses it or
// not. An app already in the list shows so and cannot be chosen again.
AbstractButton {
    id: root

    required property string name
    required property string entryIcon
    required property bool added
    required property bool chosen

    checkable: true
    checked: root.chosen
    enabled: !root.added
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.CheckBox
    Accessible.name: root.added ? qsTr("%1, in the list").arg(root.name) : root.name
    Accessible.checkable: true
    Accessible.checked: root.checked

    leftPadding: Style.margin
    rightPadding: Style.margin
    implicitHeight: 56

    contentItem: RowLayout {
        spacing: Style.spacing
        DesktopAppIcon {
            objectName: "desktopAppIcon"
            desktop: DesktopIcons
            icon: root.entryIcon
            size: 36
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
        }
        Text {
            text: root.name
            color: root.enabled ? Style.label : Style.secondaryLabel
            font.pixelSize: Style.body
            elide: Text.ElideRight
            leftPadding: Style.margin
            Layout.fillWidth: true
        }
        Text {
            objectName: "rowState"
            text: root.added ? qsTr("In the list") : (root.checked ? "\u2713" : "")
            color: root.added ? Style.secondaryLabel : Style.accent
            font.pixelSize: root.added ? Style.body : Style.body + 4
            font.weight: Font.DemiBold
        }
    }
    background: Rectangle {
        color: root.pressed ? Style.secondColor : "transparent"
        Rectangle {
            anchors.left: parent.left
            anchors.leftMargin: Style.margin + 36 + Style.spacing
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 0.5
            color: Style.separator
        }
    }
}
