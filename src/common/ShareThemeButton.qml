import QtQuick
import Lumora.Common

// "Share Theme…": a chooser names the file, the theme is written there with its pictures
// and a preview, and a short note says where it went (or why it did not).
SymbolButton {
    id: root
    objectName: "shareThemeButton"

    required property theme theme

    text: qsTr("Share Theme…")
    symbol: "square.and.arrow.up.fill"
    enabled: !ThemeFiles.busy
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    onClicked: chooser.open()

    FileChooser {
        id: chooser
        objectName: "shareChooser"
        saving: true
        title: qsTr("Share Theme")
        suggestedName: ThemeFiles.suggestedName(root.theme)
        nameFilters: [qsTr("Theme files (*%1)").arg(ThemeFiles.suffix)]
        // Only the button that started a share shows its outcome.
        onChosen: file => {
            outcome.waiting = true
            ThemeFiles.share(root.theme, file)
        }
    }

    Connections {
        id: outcome
        property bool waiting: false
        target: ThemeFiles
        function onShared(title, fileName) {
            if (!outcome.waiting)
                return
            outcome.waiting = false
            sharedAlert.message = qsTr("“%1” was saved as %2. Send that file to a friend: opening it in Lumora shows the theme.").arg(title).arg(fileName)
            sharedAlert.open()
        }
        function onShareFailed(title, reason) {
            if (!outcome.waiting)
                return
            outcome.waiting = false
            failedAlert.message = reason
            failedAlert.open()
        }
    }

    Alert {
        id: sharedAlert
        objectName: "themeSharedAlert"
        title: qsTr("Theme Saved")
        buttons: [{ text: qsTr("OK"), role: "cancel", action: null }]
    }
    Alert {
        id: failedAlert
        objectName: "themeShareFailedAlert"
        title: qsTr("The Theme Was Not Saved")
        buttons: [{ text: qsTr("OK"), role: "cancel", action: null }]
    }
}
