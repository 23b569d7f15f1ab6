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
    // Past this, what the apply did scrolls in its box.
    property alias outcomeMaximumHeight: outcome.maximumHeight

    spacing: Style.spacing

    DesktopIconsOutcome {
        id: outcome
        objectName: "applyOutcome"
        Layout.fillWidth: true
    }
    // The button centred at its label's width, less when a long label would leave no
    // room for the spinner beside it: then the label elides. (Set from the width given,
    // not through the layout, which would size the row from the button and back.)
    Item {
        Layout.fillWidth: true
        implicitHeight: button.implicitHeight

        TextButton {
            id: button
            objectName: "applyToDesktopButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width - 2 * 24)
            text: DesktopIcons.busy ? qsTr("Applying to This Desktop…") : qsTr("Apply to This Desktop")
            enabled: !DesktopIcons.busy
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
}
