import QtQuick
import QtQuick.Layouts
import Lumora.Common

// A short note (the install guide, the wallpaper settings): a small symbol beside a
// subheadline text. The text sits 25 points low and the row is pulled 15 points up.
Item {
    id: root

    required property string text
    required property string sfImageName
    required property color sfImageColor

    implicitWidth: row.implicitWidth + 2 * Style.margin + Style.margin
    implicitHeight: Math.max(0, row.implicitHeight - 15)

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // The default leading margin, then the default horizontal margin.
        anchors.leftMargin: 2 * Style.margin
        anchors.rightMargin: Style.margin
        anchors.topMargin: -15
        spacing: Style.spacing

        SymbolImage {
            objectName: "smallInstructionSymbol"
            Layout.alignment: Qt.AlignVCenter
            Layout.rightMargin: 5
            Layout.preferredWidth: 27
            Layout.preferredHeight: 27
            name: root.sfImageName
            size: 27
            color: root.sfImageColor
        }
        Text {
            objectName: "smallInstructionText"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            topPadding: 25
            text: root.text
            wrapMode: Text.Wrap
            font.pixelSize: Style.subheadline
            color: Style.label
        }
    }
}
