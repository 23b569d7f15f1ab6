import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// The alerts of the custom icons row, one at a time; the text follows the alert type.
Dialog {
    id: root

    // "delete", "customInfo", "noAlpha", "refused" or "none".
    property string alertType: "none"
    // The reason shown with "refused".
    property string message: ""

    signal deleteConfirmed()

    readonly property var titles: ({
        "delete": qsTr("Delete Icon?"),
        "customInfo": qsTr("Custom Icons"),
        "noAlpha": qsTr("Image must be a PNG"),
        "refused": qsTr("Image can't be imported"),
        "none": qsTr("Error")
    })
    readonly property var messages: ({
        "delete": qsTr("Are you sure you want to delete this icon?"),
        "customInfo": qsTr("Import a png image with a transparent background from your photo library using the plus button. Hold down on icons to delete"),
        "noAlpha": qsTr("Image must have a transparent background."),
        "refused": root.message,
        "none": ""
    })

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 270
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 16
    title: root.titles[root.alertType] ?? root.titles["none"]

    background: Rectangle {
        radius: 14
        color: Style.alternative
    }
    header: Text {
        text: root.title
        color: Style.textColor
        font.pixelSize: 17
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        topPadding: 18
        leftPadding: 16
        rightPadding: 16
    }
    contentItem: Text {
        objectName: "alertMessage"
        visible: text !== ""
        text: root.messages[root.alertType] ?? ""
        color: Style.textColor
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    footer: RowLayout {
        spacing: 0

        AlertButton {
            objectName: "alertCancel"
            visible: root.alertType === "delete"
            text: qsTr("Cancel")
            onClicked: root.close()
        }
        AlertButton {
            objectName: "alertDelete"
            visible: root.alertType === "delete"
            text: qsTr("Delete")
            destructive: true
            onClicked: {
                root.deleteConfirmed()
                root.close()
            }
        }
        AlertButton {
            objectName: "alertOK"
            visible: root.alertType !== "delete"
            text: qsTr("OK")
            bold: true
            onClicked: root.close()
        }
    }
}
