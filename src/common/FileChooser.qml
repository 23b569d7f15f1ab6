import QtQuick
import QtQuick.Dialogs
import Lumora.Common

// A file chooser for theme files and backups: opens one, or names one to save with a
// suggested name in the Documents folder. `chosen` carries the file; cancelling says
// nothing. pick() is what the dialog's acceptance does.
Item {
    id: root

    property bool saving: false
    property string title
    // "Theme files (*.lumoratheme)"
    property var nameFilters: []
    property string suggestedName
    property url folder: DataLocation.picturesFolder
    readonly property bool showing: dialog.visible

    signal chosen(url file)

    function open() {
        if (root.saving && root.suggestedName.length > 0)
            dialog.selectedFile = String(root.folder).replace(/\/?$/, "/") + encodeURIComponent(root.suggestedName)
        dialog.open()
    }
    function pick(file) { root.chosen(file) }

    FileDialog {
        id: dialog
        title: root.title
        currentFolder: root.folder
        fileMode: root.saving ? FileDialog.SaveFile : FileDialog.OpenFile
        nameFilters: root.nameFilters.concat([qsTr("All files (*)")])
        onAccepted: root.pick(dialog.selectedFile)
    }
}
