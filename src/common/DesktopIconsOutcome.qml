import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// What the last apply or restore of this desktop's icons did, as a notice: the count as
// its headline, then the advice and the apps not themed, one line a reason, in smaller
// grey text. Shown until dismissed or until the next one; a long text scrolls inside
// `maximumHeight`. A screen reader hears it as an alert once it appears.
Rectangle {
    id: root

    property real maximumHeight: Infinity

    readonly property var lines: DesktopIcons.summary.split("\n")

    visible: DesktopIcons.summary !== ""
    implicitHeight: visible ? Math.min(column.implicitHeight + 2 * Style.margin / 1.5, root.maximumHeight) : 0
    radius: 13
    color: Style.alertBackground
    border.width: 1
    border.color: Style.separator

    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.lines[0] ?? ""
    Accessible.description: root.lines.slice(1).join(" ")

    RowLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Style.margin / 1.5
        spacing: 10

        SymbolImage {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            name: DesktopIcons.lastFailed ? "exclamationmark.triangle.fill" : "checkmark.circle.fill"
            size: 20
            color: DesktopIcons.lastFailed ? Style.destructive : Style.green
            Accessible.ignored: true
        }

        Flickable {
            id: textView
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: outcomeText.implicitHeight
            Layout.minimumHeight: Math.min(outcomeText.implicitHeight, 2 * Style.headline)
            contentWidth: width
            contentHeight: outcomeText.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: AppScrollBar {}

            // The whole summary as `text`; its headline and details are drawn apart.
            Column {
                id: outcomeText
                objectName: "desktopOutcomeText"
                readonly property string text: DesktopIcons.summary
                width: textView.width
                spacing: 4

                Text {
                    objectName: "desktopOutcomeHeadline"
                    width: parent.width
                    text: root.lines[0] ?? ""
                    color: DesktopIcons.lastFailed ? Style.destructive : Style.label
                    font.pixelSize: Style.subheadline
                    font.weight: Font.DemiBold
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
                Text {
                    objectName: "desktopOutcomeDetails"
                    width: parent.width
                    visible: text !== ""
                    text: root.lines.slice(1).join("\n")
                    color: Style.secondaryLabel
                    font.pixelSize: Style.footnote
                    lineHeight: 1.15
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
            }
        }
        TextButton {
            objectName: "desktopOutcomeDismiss"
            text: qsTr("OK")
            implicitHeight: 32
            Layout.alignment: Qt.AlignTop
            strong: true
            onClicked: DesktopIcons.clearSummary()
        }
    }
}
