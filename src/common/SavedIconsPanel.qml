import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// Where the icons of a save went, when neither the Shortcuts app nor its store page
// could be opened: how many, the folder, "Show in Folder" and "Done". It opens itself
// from the exporter's summary. The root holds it, because saving may empty the path and
// take the install guide away with it.
Alert {
    id: root

    // "Show in Folder" found no file manager; said in the panel until it closes.
    property bool folderUnavailable: false
    readonly property bool hasFolder: Exporter.savedFolder.length > 0
    // The install guide under the panel: its steps are what the user does next.
    readonly property bool overGuide: Router.currentStack !== null && Router.currentStack.currentItem !== null
                                      && Router.currentStack.currentItem.objectName === "SaveShortcutView"

    objectName: "savedIconsPanel"
    width: Math.min(300, (parent ? parent.width : 320) - 40)
    title: qsTr("Icons Saved")
    message: {
        const n = Exporter.savedCount
        if (root.hasFolder)
            return n === 1 ? qsTr("1 icon was saved to your photos, in this folder:")
                           : qsTr("%1 icons were saved to your photos, in this folder:").arg(n)
        return n === 1 ? qsTr("1 icon was saved to your photos.") : qsTr("%1 icons were saved to your photos.").arg(n)
    }
    buttons: root.hasFolder
             ? [ { text: qsTr("Show in Folder"), role: "", keepsOpen: true,
                   action: () => root.folderUnavailable = !Exporter.showSavedFolder() },
                 // Return closes the panel as Done does: the folder is an extra, not the answer.
                 { text: qsTr("Done"), role: "cancel", isDefault: true, action: () => Exporter.closeSaved() } ]
             : [ { text: qsTr("Done"), role: "cancel", action: () => Exporter.closeSaved() } ]

    function follow() {
        if (Exporter.showingSaved) {
            root.folderUnavailable = false
            root.open()
        } else {
            root.close()
        }
    }

    Component.onCompleted: root.follow()

    Connections {
        target: Exporter
        function onSavedChanged() { root.follow() }
    }

    details: [
        // Selectable, so the path can be copied.
        TextEdit {
            objectName: "savedFolderText"
            visible: root.hasFolder
            Layout.fillWidth: true
            text: Exporter.savedFolder
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            horizontalAlignment: TextEdit.AlignHCenter
            font.pixelSize: Style.footnote
            font.family: "monospace"
            color: Style.label
            selectionColor: Style.accent
            selectedTextColor: "white"
        },
        Label {
            objectName: "savedNextStep"
            visible: root.overGuide
            Layout.fillWidth: true
            text: qsTr("Next, follow the steps on this page to put them on your home screen.")
            font.pixelSize: Style.footnote
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Style.label
        },
        Label {
            objectName: "savedFolderError"
            visible: root.folderUnavailable
            Layout.fillWidth: true
            text: qsTr("No file manager could open this folder. Open it yourself from the path above.")
            font.pixelSize: Style.footnote
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Style.destructive
        }
    ]
}
