import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// What the last apply or restore of this desktop's icons did: how many apps were themed,
// which were not and why, or how to choose the theme on a desktop we cannot switch.
// Shown until dismissed or until the next one. A long list of apps not themed scrolls
// inside `maximumHeight`.
Rectangle {
    id: root

    property real maximumHeight: Infinity

    visible: DesktopIcons.summary !== ""
    implicitHeight: visible ? Math.min(column.implicitHeight + 2 * Style.spacing, root.maximumHeight) : 0
    radius: 13
    color: Style.secondaryFill

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Style.spacing
        spacing: 4

        Flickable {
            id: textView
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: outcomeText.implicitHeight
            Layout.minimumHeight: Math.min(outcomeText.implicitHeight, 2 * Style.footnote)
            contentWidth: width
            contentHeight: outcomeText.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: AppScrollBar {}

            Text {
                id: outcomeText
                objectName: "desktopOutcomeText"
                width: textView.width
                text: DesktopIcons.summary
                color: DesktopIcons.lastFailed ? Style.destructive : Style.label
                font.pixelSize: Style.footnote
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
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
