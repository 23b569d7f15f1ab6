import QtQuick
import Lumora.Common
import Lumora.Wallpaper

// One screen's wallpaper import: the importer with the shared objects, and the alert that
// says why a picture was refused or could not be saved.
Item {
    id: root

    readonly property alias importer: importer
    readonly property alias refusalAlert: alert

    // The picked picture; nothing happens for an empty address.
    function run(picture: url) {
        importer.importPicture(picture)
    }

    WallpaperImporter {
        id: importer
        lists: JsonLists
        prefs: Preferences
        usageSignals: Signals
        documentsDir: DataLocation.documentsDir
        onRefused: message => {
            alert.message = message
            alert.open()
        }
        onWriteFailed: error => {
            writeAlert.message = qsTr("Lumora could not save the picture (%1). Your earlier wallpaper and its themes are unchanged.").arg(error)
            writeAlert.open()
        }
    }

    Alert {
        id: alert
        objectName: "wallpaperRefused"
        title: qsTr("Image can't be imported")
        buttons: [{ text: qsTr("OK"), role: "cancel", action: null }]
    }

    Alert {
        id: writeAlert
        objectName: "wallpaperNotSaved"
        title: qsTr("Wallpaper Could Not Be Saved")
        buttons: [{ text: qsTr("OK"), role: "cancel", action: null }]
    }
}
