import QtQuick
import QtQuick.Layouts
import Lumora.Common

// The layout every introduction page shares: a large accent symbol, a bold title and a
// centred description, then the page's own content, centred between flexible spacers.
// Taller content scrolls.
Flickable {
    id: root

    property string symbol
    property string heading
    property string description
    property real descriptionBottomMargin: 0
    default property alias content: extra.data

    // Unqualified: these outlive the file's ids while the page is torn down.
    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 2 * 20)
    boundsBehavior: Flickable.StopAtBounds
    // Only a page taller than the view scrolls; sideways drags always go to the pager.
    interactive: contentHeight > height
    flickableDirection: Flickable.VerticalFlick
    clip: true

    // As tall as the view at least, with the stack centred in it.
    Item {
        // The content item, sized to the content.
        anchors.fill: parent

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 15

            SymbolImage {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80
                Layout.bottomMargin: 5
                name: root.symbol
                size: 80
                color: Style.accent
            }
            Text {
                objectName: "pageTitle"
                Layout.fillWidth: true
                Layout.leftMargin: Style.margin
                Layout.rightMargin: Style.margin
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.heading
                color: Style.label
                font.pixelSize: Style.title
                font.bold: true
            }
            Text {
                objectName: "pageDescription"
                Layout.fillWidth: true
                Layout.leftMargin: Style.margin + 30
                Layout.rightMargin: Style.margin + 30
                Layout.bottomMargin: root.descriptionBottomMargin
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.description
                color: Style.label
                font.pixelSize: Style.body
            }
            // At most a phone's width, centred under the heading on a tablet too.
            ColumnLayout {
                id: extra
                Layout.fillWidth: true
                Layout.maximumWidth: 500
                Layout.alignment: Qt.AlignHCenter
                spacing: 0
            }
        }
    }
}
