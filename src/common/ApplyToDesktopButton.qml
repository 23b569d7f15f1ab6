import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// "Apply to This Desktop": the theme drawn for every app linked to an installed app and
// set as this desktop's icon theme, on a worker thread; progress while it runs, then what
// was done above the button.
ColumnLayout {
    id: root

    required property theme theme

    spacing: Style.spacing

    DesktopIconsOutcome {
        objectName: "applyOutcome"
        Layout.fillWidth: true
    }
    TextButton {
        id: button
        objectName: "applyToDesktopButton"
        text: DesktopIcons.busy ? qsTr("Applying to This Desktop…") : qsTr("Apply to This Desktop")
        enabled: !DesktopIcons.busy
        Layout.alignment: Qt.AlignHCenter
        onClicked: DesktopIcons.apply(root.theme)

        ActivityIndicator {
            objectName: "applyProgress"
            running: DesktopIcons.busy
            visible: running
            width: 24
            height: 24
            anchors.right: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
