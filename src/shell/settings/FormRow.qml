import QtQuick
import QtQuick.Controls
import Lumora.Common

// A tappable row of a form card: its label, then a chevron (a link to a screen) or the
// outside-link arrow, and a separator inset under the label.
AbstractButton {
    id: root
    Accessible.name: text

    // The last row shown on its card draws no separator: the card's rounded edge closes it.
    readonly property bool lastShown: {
        const shown = root.parent ? root.parent.visibleChildren : []
        return shown.length > 0 && shown[shown.length - 1] === root
    }

    // "chevron" for a screen, "outside" for an address outside the app, "" for none.
    property string accessory: "chevron"

    width: parent ? parent.width : 0
    implicitHeight: Math.max(52, implicitContentHeight + topPadding + bottomPadding)
    // The accessory's room is at the trailing edge, the left one when mirrored.
    readonly property real accessoryRoom: root.accessory === "" ? 0 : 28
    leftPadding: Style.margin + (root.mirrored ? root.accessoryRoom : 0)
    rightPadding: Style.margin + (root.mirrored ? 0 : root.accessoryRoom)
    topPadding: 8
    bottomPadding: 8
    focusPolicy: Qt.TabFocus
    opacity: root.enabled ? 1 : 0.4

    background: Rectangle {
        color: root.pressed ? Style.secondColor : "transparent"

        Text {
            visible: root.accessory === "chevron"
            anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
            objectName: "disclosureChevron"
            text: root.LayoutMirroring.enabled ? "\u2039" : "\u203A"
            font.pixelSize: Style.disclosureIndicator
            font.weight: Font.Medium
            color: Style.tertiaryLabel
        }
        SymbolImage {
            objectName: "outsideLinkArrow"
            visible: root.accessory === "outside"
            anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
            // Points out of the page, on the reading way.
            name: root.LayoutMirroring.enabled ? "arrow.up.left.square" : "arrow.up.right.square"
            size: 20
            color: Style.blue
        }
        Rectangle {
            objectName: "rowSeparator"
            visible: !root.lastShown
            anchors { left: parent.left; leftMargin: Style.margin + 35 + Style.spacing; right: parent.right; bottom: parent.bottom }
            height: 0.5
            color: Style.separator
        }
    }
}
