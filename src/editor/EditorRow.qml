import QtQuick
import QtQuick.Layouts
import Lumora.Common

// A row of the editor's form: its label and controls side by side on a rounded card in
// the "Alternative" colour.
Rectangle {
    id: root

    property string label
    default property alias content: row.data

    radius: 20
    color: Style.alternative
    implicitHeight: Math.max(60, row.implicitHeight + 2 * Style.margin)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Style.margin
        anchors.rightMargin: Style.margin
        spacing: Style.spacing

        Text {
            text: root.label
            color: Style.textColor
            font.pixelSize: Style.subheadline
            font.weight: Font.Medium
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
    }
}
