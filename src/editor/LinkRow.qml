import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// A form row that opens another screen: the label, a spacer, and a trailing preview of
// the choice, or a chevron while nothing is chosen.
AbstractButton {
    id: root

    property string label
    // Shows the trailing items instead of the chevron.
    property bool showsPreview: false
    default property alias trailing: holder.data

    implicitHeight: 60
    leftPadding: Style.margin
    rightPadding: Style.margin
    focusPolicy: Qt.TabFocus
    Accessible.name: root.label

    background: Rectangle {
        radius: 20
        color: Style.alternative
        opacity: root.pressed ? 0.7 : 1
    }
    contentItem: RowLayout {
        spacing: Style.spacing
        Text {
            text: root.label
            color: Style.textColor
            font.pixelSize: Style.subheadline
            font.weight: Font.Medium
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
        Item {
            id: holder
            objectName: "trailingPreview"
            visible: root.showsPreview
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
        SymbolImage {
            objectName: "chevron"
            visible: !root.showsPreview
            name: root.LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
            size: 16
            color: Style.textColor
        }
    }
}
