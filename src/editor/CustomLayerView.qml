pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common
import Lumora.Editor

// "Custom": the user's imported background pictures in the background picker. Import
// through the photo picker, tap to choose, hold to delete.
ColumnLayout {
    id: root

    // The picker's chosen picture name.
    property string selectedLayer
    property bool showingImagePicker: false
    property url inputImage: ""
    property var layerToDelete: null
    property bool showingAnyAlert: false
    // "delete", "customInfo", "refused" or "none".
    property string alertType: "none"
    property string refusalMessage: ""

    readonly property alias viewModel: store

    // A tile was tapped.
    signal layerChosen(string name)
    // The chosen picture was deleted.
    signal selectionCleared()

    function showAlert(type) {
        root.alertType = type
        root.showingAnyAlert = true
    }
    function openPicker() {
        root.showingImagePicker = true
        picker.open()
    }
    // Runs when the picker closes, picked or not. A new picture is not chosen by itself.
    function importPicked() {
        root.showingImagePicker = false
        // Decoded and stored on a worker; its answer comes back through onImported.
        if (String(root.inputImage) !== "")
            store.importPicture(root.inputImage)
        root.inputImage = ""
    }
    // A picture dropped on the picker: imported as one picked in the chooser would be.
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
        if (!root.layerToDelete)
            return
        if (root.selectedLayer === root.layerToDelete.name)
            root.selectionCleared()
        store.deleteLayer(root.layerToDelete.name)
        root.layerToDelete = null
    }

    spacing: Style.spacing

    LayerViewModel {
        id: store
        documentsDir: DataLocation.documentsDir
        screenScale: Device.scale
        onImported: (answer) => root.answerImport(answer)
    }
    // Listed afresh each time the section is built (each time the picker opens).
    Component.onCompleted: store.loadLayers()

    ImagePicker {
        id: picker
        objectName: "imagePicker"
        onClosed: {
            root.inputImage = picker.image
            picker.image = ""
            root.importPicked()
        }
    }

    WideTintedButton {
        objectName: "importCustomImage"
        visible: store.layers.length === 0
        text: qsTr("Import Custom Image")
        symbol: "square.and.arrow.down"
        // The platform's blue, not the app's accent.
        tint: Style.blue
        Layout.fillWidth: true
        Layout.leftMargin: Style.margin
        Layout.rightMargin: Style.margin
        onClicked: root.openPicker()
    }

    // A picture being decoded and stored: the section says so until it is listed.
    ActivityIndicator {
        objectName: "importBusy"
        visible: store.busy
        running: store.busy
        Layout.alignment: Qt.AlignHCenter
    }

    CustomSectionHeader {
        visible: store.layers.length > 0
        infoButton.objectName: "customLayersInfo"
        infoButton.Accessible.name: qsTr("About custom images")
        addButton.objectName: "addCustomLayer"
        addButton.Accessible.name: qsTr("Import Custom Image")
        onInfoClicked: root.showAlert("customInfo")
        onAddClicked: root.openPicker()
    }

    AdaptiveGrid {
        id: tiles
        visible: store.layers.length > 0
        model: store.layers
        minimumColumnWidth: 80
        Layout.fillWidth: true

        delegate: Item {
            id: tile
            required property var modelData
            objectName: "layer:" + tile.modelData.name
            visible: !tile.modelData.isDeleted
            // The whole column, so the tiles sit centred in their columns as the
            // pickers' above them do.
            width: tiles.columnWidth
            height: 65 + Style.spacing

            HoldableTile {
                id: face
                objectName: "layerFace"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Style.spacing
                width: 65
                height: 65
                name: tile.modelData.name
                onChosen: root.layerChosen(tile.modelData.name)
                onDeleteAsked: {
                    root.layerToDelete = tile.modelData
                    root.showAlert("delete")
                }

                SingleBackground {
                    name: tile.modelData.name
                    opacity: face.pressed ? 0.6 : 1
                }
                SelectionBadge {
                    visible: tile.modelData.name === root.selectedLayer
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: -6
                    anchors.bottomMargin: -6
                }
            }
        }
    }

    onShowingAnyAlertChanged: root.showingAnyAlert ? alert.open() : alert.close()

    // One alert for the section; its texts and buttons follow the alert type.
    Alert {
        id: alert
        objectName: "layerAlert"
        title: {
            switch (root.alertType) {
            case "delete": return qsTr("Delete Image?")
            case "customInfo": return qsTr("Custom Images")
            case "refused": return qsTr("Image can't be imported")
            default: return qsTr("Error")
            }
        }
        message: {
            switch (root.alertType) {
            case "delete": return qsTr("Are you sure you want to delete this image? It will be removed from all existing themes. This action cannot be undone.")
            case "customInfo": return qsTr("Import an image from your photo library using the plus button. Hold down on images to delete.")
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
