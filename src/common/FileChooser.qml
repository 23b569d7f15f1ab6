import QtQuick
import QtQuick.Dialogs
import Lumora.Common

// A file chooser for theme files and backups: opens one, or names one to save with a
// suggested name in the Documents folder. The desktop's own chooser is used where there
// is one (the portal), so it looks and sizes itself as every other app's does; the
// toolkit's dialog only where there is none. `chosen` carries the file; cancelling says
// nothing. pick() is what an acceptance does.
Item {
    id: root

    property bool saving: false
    property string title
    // "Theme files (*.lumoratheme)"
    property var nameFilters: []
    property string suggestedName
    property url folder: DataLocation.picturesFolder
    // The desktop's chooser is up, answering later.
    property bool browsing: false
    readonly property bool showing: dialog.visible || root.browsing

    signal chosen(url file)

    readonly property var allFilters: root.nameFilters.concat([qsTr("All files (*)")])

    function open() {
        if (FileBrowser.available) {
            root.browsing = true
            if (root.saving)
                FileBrowser.saveFile(root.title, root.folder, root.suggestedName, root.allFilters)
            else
                FileBrowser.openFile(root.title, root.folder, root.allFilters)
            return
        }
        if (root.saving && root.suggestedName.length > 0)
            dialog.selectedFile = String(root.folder).replace(/\/?$/, "/") + encodeURIComponent(root.suggestedName)
        dialog.open()
    }
    function pick(file) {
        root.browsing = false
        root.chosen(file)
    }

    Connections {
        target: FileBrowser
        enabled: root.browsing
        function onChosen(file) { root.pick(file) }
        function onCancelled(error) {
            root.browsing = false
            if (error !== "")
                console.warn("The desktop's file chooser failed: " + error)
        }
    }

    FileDialog {
        id: dialog
        title: root.title
        currentFolder: root.folder
        fileMode: root.saving ? FileDialog.SaveFile : FileDialog.OpenFile
        nameFilters: root.allFilters
        onAccepted: root.pick(dialog.selectedFile)
    }
}
