import QtQuick
import QtQuick.Controls
import Lumora.Common

// "Save Theme to Photos": checks photo access, renders and saves one picture per app,
// records the theme and opens the Shortcuts app (all in the exporter). Progress shows on
// the button while icons are rendered and saved, with Cancel, which stops the save and
// installs nothing (icons already saved stay in Photos, and a note above the button says
// how many and where); refused access brings up the alert.
// Where nothing opens the Shortcuts app, the root's SavedIconsPanel says where the icons
// went: this page may be gone by then.
Item {
    id: root

    required property theme theme

    readonly property bool exporting: Exporter.state === Exporter.Exporting
    // After Cancel: how many icons were already saved, and where; until the next save.
    property string stoppedNote: ""

    // The guide asks early, once per appearance, while access is undecided.
    function requestAccessIfUndetermined() {
        if (Photos.authorizationStatus === Photos.NotDetermined)
            Photos.requestAuthorization()
    }

    function save() {
        root.stoppedNote = ""
        Exporter.start(root.theme)
    }

    // Wide enough for the progress and its Cancel while saving (the glass button fits its label).
    implicitWidth: root.exporting ? Math.max(button.implicitWidth, progressRow.implicitWidth + 2 * Style.margin)
                                  : button.implicitWidth
    // The note after a Cancel takes room of its own above the button, so whatever stands
    // above this item moves up rather than under it.
    readonly property real noteRoom: stoppedText.visible ? stoppedText.height + 8 : 0
    implicitHeight: root.noteRoom + button.implicitHeight

    ProminentBarButton {
        id: button
        objectName: "saveButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: button.implicitHeight
        // On the glass style the label keeps its own size with the default margin.
        glassWidth: 0
        glassHeight: Style.headline + 4 + 2 * Style.margin
        text: qsTr("Save Theme to Photos")
        enabled: !Exporter.busy
        opacity: 1
        onClicked: root.save()
    }

    // Progress over the button while the pictures are made and saved.
    Rectangle {
        id: progress
        objectName: "saveProgress"
        visible: root.exporting
        anchors.fill: button
        radius: Device.usesGlass ? height / 2 : 13
        color: Style.secondaryFill
        clip: true

        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Exporter.total > 0 ? parent.width * Exporter.done / Exporter.total : 0
            radius: parent.radius
            color: Style.accent
            Behavior on width { NumberAnimation { duration: 120 } }
        }
        Row {
            id: progressRow
            anchors.centerIn: parent
            spacing: 12

            Text {
                objectName: "saveProgressText"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Saving icons\u2026 %1 of %2").arg(Exporter.done).arg(Exporter.total)
                color: Style.textColor
                font.pixelSize: Style.headline
                font.weight: Font.DemiBold
            }

            AbstractButton {
                id: cancelButton
                objectName: "cancelSaveButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Cancel")
                implicitWidth: cancelLabel.implicitWidth + 24
                implicitHeight: cancelLabel.implicitHeight + 10
                onClicked: Exporter.cancel()
                // A pill of its own, readable over the bar whatever its fill.
                background: Rectangle {
                    radius: height / 2
                    color: Style.elevatedBackground
                    opacity: cancelButton.down ? 0.6 : 1
                }
                contentItem: Text {
                    id: cancelLabel
                    text: cancelButton.text
                    color: Style.textColor
                    font.pixelSize: Style.subheadline
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    // Above the button, in the guide's small print.
    Text {
        id: stoppedText
        objectName: "saveStoppedText"
        visible: root.stoppedNote !== "" && !root.exporting
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(parent.width, 280)
        text: root.stoppedNote
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Style.secondaryLabel
        font.pixelSize: Style.footnote
    }

    Alert {
        id: permissionAlert
        objectName: "photosAccessAlert"
        title: qsTr("Photos Access Required")
        message: qsTr("Lumora needs access to save to your photos library to save theme icons. Please enable photos access in the Settings app to download themes.")
        buttons: [
            { text: qsTr("Cancel"), role: "cancel", action: () => Exporter.acknowledge() },
            { text: qsTr("Open Settings"), role: "", action: () => Exporter.openSettings() }
        ]
    }

    Alert {
        id: failureAlert
        objectName: "saveFailedAlert"
        title: qsTr("Icons Not Saved")
        message: Exporter.errorMessage
        buttons: [ { text: qsTr("OK"), role: "cancel", action: () => Exporter.acknowledge() } ]
    }

    Connections {
        target: Exporter
        function onPermissionDenied() { permissionAlert.open() }
        function onFailed() { failureAlert.open() }
        function onFinished() { Exporter.acknowledge() }
        function onCancelled() {
            root.stoppedNote = Exporter.errorMessage
            Exporter.acknowledge()
        }
    }
}
