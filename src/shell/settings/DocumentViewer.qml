pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lumora.Common

// The app's own reader for the documents that ship with it (privacy policy, terms of
// use): a full-screen cover with the text and a close control, so they read offline.
// Its close control asks with `dismissed`; the owner clears the flag that opened it.
FullScreenCover {
    id: root

    property url url
    signal dismissed()
    readonly property string documentTitle: Documents.title(root.url)
    // Closed by Ctrl+W: the owner's flag is cleared as for the close control.
    onClosed: root.dismissed()

    content: Item {
        objectName: "documentViewer"

        Item {
            id: bar
            width: parent.width
            height: 52
            Text {
                anchors.centerIn: parent
                width: parent.width - 2 * 80
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: root.documentTitle
                color: Style.label
                font.pixelSize: Style.headline
                font.weight: Font.DemiBold
            }
            TextButton {
                objectName: "documentClose"
                anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
                text: qsTr("Done")
                strong: true
                onClicked: root.dismissed()
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 0.5
                color: Style.separator
            }
        }
        Flickable {
            id: reader
            objectName: "documentScroller"
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
            contentHeight: body.height + 2 * Style.margin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: body
                objectName: "documentText"
                x: Style.margin
                y: Style.margin
                width: reader.width - 2 * Style.margin
                textFormat: Text.MarkdownText
                wrapMode: Text.WordWrap
                text: Documents.text(root.url)
                color: Style.label
                linkColor: Style.accent
                font.pixelSize: Style.body
                onLinkActivated: link => Links.openLink(link)
            }
        }
    }
}
