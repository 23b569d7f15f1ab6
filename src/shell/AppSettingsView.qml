import QtQuick
import QtQuick.Controls
import Lumora.Common
import Lumora.Previews

// "Apps": the user's app list drawn neutrally, with the edit button that switches it
// into and out of edit mode (delete controls before the rows; rows move by their grip).
ScreenPage {
    id: root
    objectName: "AppSettingsView"
    title: qsTr("Apps")
    largeTitle: false

    property bool editing: false

    trailingItems: [
        TextButton {
            objectName: "editButton"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            text: root.editing ? qsTr("Done") : qsTr("Edit")
            strong: root.editing
            onClicked: root.editing = !root.editing
        }
    ]

    AppList {
        id: list
        objectName: "appList"
        anchors.fill: parent
        themePreview: false
        showMockup: false
        editing: root.editing
        // A plain white placeholder: the rows show the neutral tiles.
        theme: Themes.made("", "white", "white")
    }
}
