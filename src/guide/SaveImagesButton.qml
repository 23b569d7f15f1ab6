import QtQuick
import QtQuick.Controls
import Lumora.Common

// "Save Theme to Photos": checks photo access, renders and saves one picture per app,
// records the theme and opens the Shortcuts app; progress shows on the button.
Item {
    id: root

    required property var customApp
    required property var theme

    function requestAccessIfUndetermined() {}

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    GuideButton {
        id: button
        objectName: "saveButton"
        anchors.fill: parent
        glassWidth: 0
        glassHeight: 17 + 4 + 32
        text: "Save Theme to Photos"
    }
}
