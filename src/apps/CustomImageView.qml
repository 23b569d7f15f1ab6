pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common
import Lumora.Apps

// The user's imported icons at the end of the library: import, pick, hold to delete.
ColumnLayout {
    id: root

    required property IconSelection selection

    property bool showingImagePicker: false
    property url inputImage: ""
    property var iconToDelete: null
    property bool showingAnyAlert: false
    // "delete", "customInfo", "noAlpha", "refused" or "none".
    property string alertType: "none"
    // Why a picture was refused, for the "refused" alert.
    property string refusalMessage: ""

    readonly property alias viewModel: store

    function showAlert(type) {
        root.alertType = type
        root.showingAnyAlert = true
    }
    function openPicker() {
        root.showingImagePicker = true
        picker.open()
    }
    // Runs when the picker closes, picked or not.
    function importPicked() {
        root.showingImagePicker = false
        // Decoded and stored on a worker; its answer comes back through onImported.
        if (String(root.inputImage) !== "")
            store.importPicture(root.inputImage)
        root.inputImage = ""
    }
    // A picture dropped on the library: imported as one picked in the chooser would be.
    function importDropped(picture: url) {
        picker.dismiss()
        store.importPicture(picture)
    }
    function answerImport(answer) {
        if (answer.alert !== "") {
            root.refusalMessage = answer.message ?? ""
            root.showAlert(answer.alert)
        }
    }
    function deleteChosen() {
        if (!root.iconToDelete)
            return
        store.deleteIcon(root.iconToDelete.iconName)
        root.iconToDelete = null
        store.loadIcons()
    }

    spacing: 8
    // Spans the library's width even while only the import button shows: a layout is
    // otherwise no wider than its widest fixed child, and that button would sit flush
    // left instead of on the centre line of the request button below.
    Layout.maximumWidth: Infinity

    ImageViewModel {
        id: store
        documentsDir: DataLocation.documentsDir
        Component.onCompleted: store.loadIcons()
        onImported: (answer) => root.answerImport(answer)
    }

    ImagePicker {
        id: picker
        objectName: "imagePicker"
        onClosed: {
            root.inputImage = picker.image
            picker.image = ""
            root.importPicked()
        }
    }

    ProminentBarButton {
        objectName: "importCustomIcon"
        visible: store.icons.length === 0
        text: qsTr("Import custom icon")
        sfsymbol: "square.and.arrow.down"
        glassHeight: 50
        barHeight: 50
        compactLabel: true
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Style.margin
        // Clear of the request button under it: two bars this size must not read as one.
        Layout.bottomMargin: Style.margin
        onClicked: root.openPicker()
    }

    // A picture being decoded and stored: the row says so until it is listed.
    ActivityIndicator {
        objectName: "importBusy"
        visible: store.busy
        running: store.busy
        Layout.alignment: Qt.AlignHCenter
    }

    CustomSectionHeader {
        visible: store.icons.length > 0
        infoButton.objectName: "customInfo"
        infoButton.Accessible.name: qsTr("About custom icons")
        addButton.objectName: "addCustomIcon"
        addButton.Accessible.name: qsTr("Import custom icon")
        onInfoClicked: root.showAlert("customInfo")
        onAddClicked: root.openPicker()
    }

    AdaptiveGrid {
        id: tiles
        visible: store.icons.length > 0
        model: store.icons
        minimumColumnWidth: 80
        Layout.fillWidth: true
        Layout.bottomMargin: 40

        delegate: Item {
            id: tile
            required property var modelData
            width: tiles.columnWidth
            height: 30 + 2 * 10
            objectName: "custom:" + tile.modelData.iconName

            HoldableTile {
                id: face
                // The whole cell, as the tap took before.
                anchors.fill: parent
                name: tile.modelData.iconName
                onChosen: {
                    root.selection.selectedIcon = tile.modelData.iconName
                    root.selection.isSystemIconSelected = false
                    Router.back()
                }
                onDeleteAsked: {
                    root.iconToDelete = tile.modelData
                    root.showAlert("delete")
                }

                SymbolImage {
                    anchors.centerIn: parent
                    name: tile.modelData.iconName
                    isSystemIcon: false
                    size: 30
                    color: Style.accent
                    opacity: face.pressed ? 0.4 : 1
                }
            }
        }
    }

    onShowingAnyAlertChanged: root.showingAnyAlert ? alert.open() : alert.close()

    // One alert for the row; its texts and buttons follow the alert type.
    Alert {
        id: alert
        objectName: "customAlert"
        title: {
            switch (root.alertType) {
            case "delete": return qsTr("Delete Icon?")
            case "customInfo": return qsTr("Custom Icons")
            case "noAlpha": return qsTr("Image must be a PNG")
            case "refused": return qsTr("Image can't be imported")
            default: return qsTr("Error")
            }
        }
        message: {
            switch (root.alertType) {
            case "delete": return qsTr("Are you sure you want to delete this icon?")
            case "customInfo": return qsTr("Import a png image with a transparent background from your photo library using the plus button. Hold down on icons to delete")
            case "noAlpha": return qsTr("Image must have a transparent background.")
            case "refused": return root.refusalMessage
            default: return ""
            }
        }
        buttons: root.alertType === "delete"
                 ? [ { text: qsTr("Cancel"), role: "cancel", action: null },
                     { text: qsTr("Delete"), role: "destructive", action: () => root.deleteChosen() } ]
                 : [ { text: qsTr("OK"), role: "cancel", action: null } ]
        onClosed: root.showingAnyAlert = false
    }
}
