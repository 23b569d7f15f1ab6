import QtQuick
import Lumora.Common

// "Choose Image": opens the picture chooser; the picked picture becomes the wallpaper.
// The button fills the width offered less 40 points, centred.
Item {
    id: root

    property string labelText: ""
    property bool showingImagePicker: false
    property url chosenImage: ""
    readonly property alias imageSaver: control.importer

    implicitWidth: 300
    implicitHeight: button.implicitHeight

    onShowingImagePickerChanged: if (root.showingImagePicker) picker.open()

    // A picture dropped on the screen: imported as one picked in the chooser would be.
    function importDropped(picture: url) {
        picker.dismiss()
        root.chosenImage = ""
        root.chosenImage = picture
    }
    onChosenImageChanged: control.run(root.chosenImage)

    ProminentButton {
        id: button
        objectName: "chooseImageButton"
        text: root.labelText !== "" ? root.labelText : qsTr("Choose Image")
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(0, root.width - 40)
        implicitHeight: 50
        // Before version 26 a clear tint: only the label's own blue-washed rectangle shows.
        tint: button.glass ? Style.accent : "transparent"
        onClicked: root.showingImagePicker = true

        contentItem: Rectangle {
            radius: 10
            color: button.glass ? "transparent" : Qt.rgba(Style.accent.r, Style.accent.g, Style.accent.b, 0.3)
            Row {
                anchors.centerIn: parent
                spacing: Style.spacing
                SymbolImage {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "photo.fill"
                    size: Style.body
                    color: button.glass ? Style.onTint : Style.accent
                }
                Text {
                    objectName: "chooseImageLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    color: button.glass ? Style.onTint : Style.accent
                    font.pixelSize: Style.body
                    font.weight: Font.Medium
                }
            }
        }
    }

    ImagePicker {
        id: picker
        objectName: "imagePicker"
        onClosed: {
            root.showingImagePicker = false
            if (String(picker.image) !== "") {
                // Picking the same file again is a new picture all the same.
                root.chosenImage = ""
                root.chosenImage = picker.image
            }
            picker.image = ""
        }
    }

    WallpaperImportControl {
        id: control
    }
}
