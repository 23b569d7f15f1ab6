pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lumora.Common

// The keyboard's shortcuts, as a sheet over whatever is on screen: F1 opens it, Done,
// Escape or Ctrl+W close it. The owner clears the flag that opened it on `closed`.
FullScreenCover {
    id: root
    objectName: "keyboardShortcutsSheet"
    sheet: true

    // [keys, what they do] in the order a newcomer needs them.
    readonly property var shortcuts: [
        [qsTr("Tab, Shift+Tab"), qsTr("Move between controls")],
        [qsTr("Return, Space"), qsTr("Press the control in focus")],
        [qsTr("Escape"), qsTr("Go back, or close the sheet")],
        [qsTr("Ctrl+W"), qsTr("Close the sheet, or the window")],
        [qsTr("Ctrl+Q"), qsTr("Quit Lumora")],
        [qsTr("Ctrl+Z"), qsTr("Undo in the theme editor")],
        [qsTr("Ctrl+Shift+Z, Ctrl+Y"), qsTr("Redo in the theme editor")],
        [qsTr("F1"), qsTr("Show these shortcuts")]
    ]

    content: Item {
        objectName: "keyboardShortcuts"

        Shortcut {
            sequence: "Escape"
            onActivated: root.dismiss()
        }

        Item {
            id: bar
            width: parent.width
            height: 52
            Text {
                anchors.centerIn: parent
                width: parent.width - 2 * 80
                horizontalAlignment: Text.AlignHCenter
                // A narrow window shrinks the title before it cuts it.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Style.footnote
                elide: Text.ElideRight
                text: qsTr("Keyboard Shortcuts")
                color: Style.label
                font.pixelSize: Style.headline
                font.weight: Font.DemiBold
            }
            AbstractButton {
                objectName: "shortcutsDone"
                anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
                padding: 8
                background: null
                contentItem: Text {
                    text: qsTr("Done")
                    color: Style.accent
                    font.pixelSize: Style.body
                    font.weight: Font.DemiBold
                }
                onClicked: root.dismiss()
            }
        }
        Flickable {
            anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
            contentHeight: list.height + 2 * Style.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: list
                x: Style.margin
                y: Style.margin
                width: parent.width - 2 * Style.margin
                spacing: 14
                Repeater {
                    model: root.shortcuts
                    Row {
                        id: entry
                        required property var modelData
                        objectName: "shortcut:" + entry.modelData[0]
                        width: list.width
                        spacing: Style.spacing
                        Text {
                            width: Math.min(150, entry.width * 0.42)
                            text: entry.modelData[0]
                            wrapMode: Text.Wrap
                            color: Style.label
                            font.pixelSize: Style.subheadline
                            font.weight: Font.DemiBold
                        }
                        Text {
                            width: entry.width - entry.spacing - Math.min(150, entry.width * 0.42)
                            text: entry.modelData[1]
                            wrapMode: Text.Wrap
                            color: Style.secondaryLabel
                            font.pixelSize: Style.subheadline
                        }
                    }
                }
            }
        }
    }
}
