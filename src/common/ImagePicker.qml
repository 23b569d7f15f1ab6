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
    // Why the chooser cannot be shown, empty while it can (known after the first open()).
    readonly property string errorString: root.loadError
    // The chooser, or the message standing in for it, is up.
    readonly property bool showing: dialog.visible || unavailable.visible

    // The chooser went away, with a pick or without.
    signal closed()

    property string loadError: ""
    property bool checked: false

    function open() {
        if (!root.checked)
            root.check()
        if (root.loadError !== "")
            unavailable.open()
        else
            dialog.open()
    }

    // The toolkit builds its own chooser from this file when there is no native one, and
    // crashes on open() when a module that file imports is not installed; build its
    // component first, so a missing module becomes a message instead.
    property url chooserImplementation: "qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/FileDialog.qml"
    onChooserImplementationChanged: {
        root.checked = false
        root.loadError = ""
    }
    function check() {
        root.checked = true
        const component = Qt.createComponent(root.chooserImplementation, Component.PreferSynchronous)
        if (component.status === Component.Error) {
            root.loadError = component.errorString()
            console.warn("Error loading the picture chooser: " + root.loadError)
        } else if (component.status !== Component.Ready) {
            root.loadError = qsTr("The picture chooser did not load.")
            console.warn("Error loading the picture chooser: status " + component.status)
        }
        component.destroy()
    }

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

    Alert {
        id: unavailable
        objectName: "pickerUnavailable"
        title: qsTr("Can't Choose Pictures")
        message: qsTr("The picture chooser could not be loaded because part of Lumora is missing. Reinstall Lumora, then try again.")
        buttons: [{ text: qsTr("OK"), role: "cancel", action: null }]
        onClosed: root.closed()
    }
}
