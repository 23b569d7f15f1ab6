import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// What the last apply or restore of this desktop's icons did: how many apps were themed,
// which were not and why, or how to choose the theme on a desktop we cannot switch.
// Shown until dismissed or until the next one.
Rectangle {
    id: root

    visible: DesktopIcons.summary !== ""
    implicitHeight: visible ? column.implicitHeight + 2 * Style.spacing : 0
    radius: 13
    color: Style.secondaryFill

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Style.spacing
        spacing: 4

        Text {
            objectName: "desktopOutcomeText"
            text: DesktopIcons.summary
            color: DesktopIcons.lastFailed ? Style.destructive : Style.label
            font.pixelSize: Style.footnote
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        TextButton {
            objectName: "desktopOutcomeDismiss"
            text: qsTr("OK")
            implicitHeight: 32
            Layout.alignment: Qt.AlignRight
            onClicked: DesktopIcons.clearSummary()
        }
    }
}
