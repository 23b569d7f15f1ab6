import QtQuick
import QtQuick.Layouts
import Lumora.Common

// Said once, at the start where it happened: a saved list could not be read, so the app
// began again from its default copy, and the old file was kept where the user can find it.
Alert {
    id: root

    // Where the unreadable files were moved; empty: nothing to say.
    property var files: JsonLists.keptAsideFiles

    objectName: "KeptAsideNotice"
    title: qsTr("Saved List Could Not Be Read")
    message: root.files.length === 1
             ? qsTr("Lumora started that list again from its default. Your old file was kept here:")
             : qsTr("Lumora started those lists again from their defaults. Your old files were kept here:")
    buttons: [{ text: qsTr("OK"), role: "cancel" }]

    details: Repeater {
        model: root.files
        delegate: Text {
            required property string modelData
            Layout.fillWidth: true
            text: modelData
            font.pixelSize: Style.caption
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            color: Style.secondaryLabel
        }
    }

    // Opened once the window shows, not while the root is still being built.
    Timer {
        interval: 0
        running: root.files.length > 0
        onTriggered: root.open()
    }
}
