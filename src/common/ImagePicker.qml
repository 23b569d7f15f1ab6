pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Lumora.Common

// The photo picker: a sheet of the Pictures folder's thumbnails, newest first, and Browse…
// for a picture elsewhere, through the desktop's file chooser where there is one and the
// toolkit's own dialog where not. `image` becomes the picked file, and stays as it was
// when the user cancels. The picture is only named here: whoever takes it reads it
// through the checked reader.
Item {
    id: root

    property url image: ""
    property url folder: DataLocation.picturesFolder
    // Why the toolkit's dialog cannot be shown, empty while it can (known after the first Browse…).
    readonly property string errorString: root.loadError
    // The chooser, or the message standing in for it, is up (or still sliding away, when
    // it still takes the clicks).
    readonly property bool showing: sheet.open || sheet.shown !== null || dialog.visible || unavailable.visible || root.browsing
    // The desktop's file chooser is up.
    property bool browsing: false
    readonly property alias sheet: sheet

    // The chooser went away, with a pick or without.
    signal closed()

    property string loadError: ""
    property bool checked: false

    function open() {
        sheet.open = true
    }
    // A picture was chosen, from the grid or by browsing: the sheet goes and says so.
    function pick(file) {
        root.image = file
        root.finish()
    }
    function finish() {
        root.browsing = false
        if (sheet.open)
            sheet.open = false
        else
            root.closed()
    }
    // Goes away without a pick, when it is up: a picture came another way (a drop).
    function dismiss() {
        if (!root.showing)
            return
        root.image = ""
        if (dialog.visible)
            dialog.close()
        root.finish()
    }
    function browse() {
        if (FileBrowser.available) {
            root.browsing = true
            FileBrowser.open(qsTr("Choose a Picture"), root.folder)
            return
        }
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

    FullScreenCover {
        id: sheet
        objectName: "pictureChooser"
        sheet: true
        content: Component {
            PictureChooserSheet {
                folder: root.folder
                onPicked: (file) => root.pick(file)
                onCancelled: root.finish()
                onBrowseRequested: root.browse()
            }
        }
        onClosed: {
            sheet.open = false
            root.closed()
        }
    }

    Connections {
        target: FileBrowser
        enabled: root.browsing
        function onChosen(file) { root.pick(file) }
        // Back to the sheet; a chooser that failed says nothing more than a dismissal
        // would, as the sheet is still there to pick from.
        function onCancelled(error) {
            root.browsing = false
            if (error !== "")
                console.warn("The desktop's file chooser failed: " + error)
        }
    }

    FileDialog {
        id: dialog
        title: qsTr("Choose a Picture")
        currentFolder: root.folder
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"), qsTr("All files (*)")]
        onAccepted: root.pick(dialog.selectedFile)
    }

    Alert {
        id: unavailable
        objectName: "pickerUnavailable"
        title: qsTr("Can't Choose Pictures")
        message: qsTr("The picture chooser could not be loaded because part of Lumora is missing. Reinstall Lumora, then try again.")
        buttons: [{ text: qsTr("OK"), role: "cancel", action: null }]
    }
}
