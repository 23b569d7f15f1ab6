import QtQuick
import QtQuick.Dialogs
import Lumora.Common

// The photo picker. On the desktop it is a file chooser that opens in the Pictures
// folder; `image` becomes the picked file, and stays as it was when the user cancels.
// The picture is only named here: whoever takes it reads it through the checked reader.
Item {
    id: root

    property url image: ""
    property url folder: DataLocation.picturesFolder

    // The chooser went away, with a pick or without.
    signal closed()

    function open() { dialog.open() }

    FileDialog {
        id: dialog
        title: qsTr("Choose a Picture")
        currentFolder: root.folder
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"), qsTr("All files (*)")]
        onAccepted: {
            root.image = dialog.selectedFile
            root.closed()
        }
        onRejected: root.closed()
    }
}
