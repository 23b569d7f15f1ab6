import QtQuick
import QtQuick.Layouts
import Lumora.Common

// Said whenever a change could not be written (a full disk, a read-only folder): that the
// change lasts only until Lumora quits, the system's reason, and the file, which keeps
// what it held.
Alert {
    id: root

    // "list", "settings" or "photos": which store failed.
    property string kind
    property string file
    property string error

    // Shown again for each failure, with the latest one's words.
    function show(kind: string, file: string, error: string) {
        root.kind = kind
        root.file = file
        root.error = error
        root.open()
    }

    objectName: "SaveFailedNotice"
    title: qsTr("Change Could Not Be Saved")
    message: {
        switch (root.kind) {
        case "list": return qsTr("Lumora could not write your saved list, so this change lasts only until Lumora quits: %1.").arg(root.error)
        case "photos": return qsTr("Lumora could not remember your answer about Photos, so it will ask again next time: %1.").arg(root.error)
        default: return qsTr("Lumora could not write your settings, so this change lasts only until Lumora quits: %1.").arg(root.error)
        }
    }
    buttons: [{ text: qsTr("OK"), role: "cancel" }]

    details: Text {
        Layout.fillWidth: true
        text: root.file
        font.pixelSize: Style.caption
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
        color: Style.secondaryLabel
    }
}
