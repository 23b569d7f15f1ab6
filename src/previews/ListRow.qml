import QtQuick
import QtQuick.Controls
import Lumora.Common

// A row of a plain list that links somewhere: the label, a disclosure chevron and an
// inset separator. A link whose screen is not there yet shows, but is disabled.
AbstractButton {
    id: root
    Accessible.name: text

    property Component label
    // The chevron says the row opens a screen; a list in edit mode hides it, as its rows
    // are then for deleting and moving.
    property bool showsDisclosure: true

    // Room for the chevron at the trailing edge, the left one when mirrored.
    leftPadding: Style.margin + (root.mirrored ? 20 : 0)
    rightPadding: Style.margin + (root.mirrored ? 0 : 20)
    topPadding: 6
    bottomPadding: 6
    implicitHeight: Math.max(44, labelLoader.implicitHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus

    contentItem: Item {
        implicitHeight: labelLoader.implicitHeight
        Loader {
            id: labelLoader
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            sourceComponent: root.label
        }
    }
    background: Rectangle {
        color: root.down ? Style.secondColor : "transparent"
        // The list's disclosure chevron.
        Text {
            anchors.right: parent.right
            anchors.rightMargin: Style.margin
            anchors.verticalCenter: parent.verticalCenter
            objectName: "disclosureChevron"
            visible: root.showsDisclosure
            text: root.LayoutMirroring.enabled ? "\u2039" : "\u203A"
            font.pixelSize: Style.disclosureIndicator
            font.weight: Font.Medium
            color: Style.tertiaryLabel
            opacity: root.enabled ? 1 : 0.4
        }
        Rectangle {
            anchors.left: parent.left
            anchors.leftMargin: Style.margin
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 0.5
            color: Style.separator
        }
    }
}
