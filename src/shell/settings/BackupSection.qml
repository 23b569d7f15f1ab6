import QtQuick
import Lumora.Common

// "Back Up…" writes everything the user made into one file; "Restore from Backup…" reads
// one, says what it holds, and on confirmation puts it in place of the current data,
// which is kept as a backup of its own so that the restore can be undone.
FormSection {
    id: root
    objectName: "backupSection"
    footer: qsTr("A backup holds your themes, apps, custom icons and pictures, the wallpaper and the settings.")

    function countText(n, one, many) { return (n === 1 ? one : many).arg(n) }
    // What the chosen backup holds, one line each.
    function pendingText() {
        const lines = [
            root.countText(Backups.pendingThemes, qsTr("%1 installed theme"), qsTr("%1 installed themes")),
            root.countText(Backups.pendingApps, qsTr("%1 app"), qsTr("%1 apps")),
            root.countText(Backups.pendingPictures, qsTr("%1 custom picture"), qsTr("%1 custom pictures")),
            Backups.pendingWallpaper ? qsTr("A wallpaper") : qsTr("No wallpaper"),
            qsTr("Made %1").arg(Backups.pendingCreated.toLocaleString(Qt.locale(), Locale.ShortFormat))
        ]
        return lines.join("\n")
    }

    TileRow {
        objectName: "backUpRow"
        title: qsTr("Back Up…")
        symbol: "square.and.arrow.up.fill"
        tileColor: Style.accent
        accessory: ""
        enabled: !Backups.busy
        onClicked: backupChooser.open()

        FileChooser {
            id: backupChooser
            objectName: "backupChooser"
            saving: true
            title: qsTr("Back Up")
            suggestedName: Backups.suggestedName()
            nameFilters: [qsTr("Lumora backups (*%1)").arg(Backups.suffix)]
            onChosen: file => Backups.backUp(file)
        }
    }
    TileRow {
        objectName: "restoreRow"
        title: qsTr("Restore from Backup…")
        symbol: "arrow.uturn.backward"
        tileColor: Style.orange
        accessory: ""
        enabled: !Backups.busy
        onClicked: restoreChooser.open()

        FileChooser {
            id: restoreChooser
            objectName: "restoreChooser"
            title: qsTr("Restore from Backup")
            nameFilters: [qsTr("Lumora backups (*%1)").arg(Backups.suffix)]
            onChosen: file => { if (Backups.inspect(file)) confirmAlert.open() }
        }
    }

    Connections {
        target: Backups
        function onBackedUp(fileName, summary) {
            doneAlert.title = qsTr("Backed Up")
            doneAlert.message = qsTr("Saved as %1: %2.").arg(fileName).arg(summary)
            doneAlert.open()
        }
        function onRestored() {
            doneAlert.title = qsTr("Restored")
            doneAlert.message = qsTr("Your data was replaced by the backup's. To undo, restore the backup made of it just before:\n%1").arg(Backups.undoPath)
            doneAlert.open()
        }
        function onFailed(action, fileName, reason) {
            failedAlert.title = action === "backup" ? qsTr("Not Backed Up")
                              : action === "open" ? qsTr("%1 Cannot Be Restored").arg(fileName)
                                                  : qsTr("Not Restored")
            failedAlert.message = reason
            failedAlert.open()
        }
    }

    Alert {
        id: confirmAlert
        objectName: "restoreConfirmAlert"
        title: qsTr("Restore %1?").arg(Backups.pendingFileName)
        message: root.pendingText() + "\n\n" + qsTr("This replaces your themes, apps, pictures and settings. They are kept as a backup first, so you can undo.")
        buttons: [
            { text: qsTr("Cancel"), role: "cancel", action: () => Backups.cancelPending() },
            { text: qsTr("Restore"), role: "destructive", action: () => Backups.restorePending() }
        ]
    }
    Alert {
        id: doneAlert
        objectName: "backupDoneAlert"
        buttons: [{ text: qsTr("OK"), role: "cancel", action: null }]
    }
    Alert {
        id: failedAlert
        objectName: "backupFailedAlert"
        buttons: [{ text: qsTr("OK"), role: "cancel", action: null }]
    }
}
