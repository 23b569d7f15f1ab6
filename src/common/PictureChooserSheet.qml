pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lumora.Common

// The picture chooser's sheet: the Pictures folder as a grid of square thumbnails, newest
// first, a tap choosing one; Cancel, and Browse… for a picture anywhere else. A folder
// without pictures says so and points at Browse….
FocusScope {
    id: root

    property url folder: DataLocation.picturesFolder

    signal picked(url file)
    signal cancelled()
    signal browseRequested()

    readonly property alias pictures: folderModel
    readonly property alias grid: grid

    Keys.onEscapePressed: root.cancelled()

    PictureFolder {
        id: folderModel
        folder: root.folder
    }

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56

        TextButton {
            id: cancel
            objectName: "pictureChooserCancel"
            text: qsTr("Cancel")
            anchors { left: parent.left; leftMargin: Style.spacing; verticalCenter: parent.verticalCenter }
            onClicked: root.cancelled()
        }
        Text {
            objectName: "pictureChooserTitle"
            text: qsTr("Choose a Picture")
            color: Style.label
            font.pixelSize: Style.headline
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            anchors.centerIn: parent
            width: Math.max(0, parent.width - 2 * Math.max(cancel.width, browse.width) - 4 * Style.spacing)
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TextButton {
            id: browse
            objectName: "pictureChooserBrowse"
            text: qsTr("Browse…")
            strong: true
            anchors { right: parent.right; rightMargin: Style.spacing; verticalCenter: parent.verticalCenter }
            Accessible.description: qsTr("Choose a picture from another folder")
            onClicked: root.browseRequested()
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Style.separator
        }
    }

    GridView {
        id: grid
        objectName: "pictureGrid"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: 2 }
        clip: true
        // Three across on a phone, more as the sheet widens; square cells, 2 points apart.
        readonly property int columns: Math.max(3, Math.floor(width / 130))
        cellWidth: Math.floor(width / columns)
        cellHeight: cellWidth
        model: folderModel
        activeFocusOnTab: true
        focus: true
        keyNavigationEnabled: true
        currentIndex: -1
        onActiveFocusChanged: if (grid.activeFocus && grid.currentIndex < 0 && grid.count > 0) grid.currentIndex = 0
        Keys.onReturnPressed: grid.chooseCurrent()
        Keys.onSpacePressed: grid.chooseCurrent()
        function chooseCurrent() {
            const tile = grid.currentItem as AbstractButton
            if (tile)
                tile.clicked()
        }
        ScrollIndicator.vertical: ScrollIndicator {}
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Pictures")

        delegate: AbstractButton {
            id: tile
            required property int index
            required property url url
            required property string path
            required property string name

            width: grid.cellWidth
            height: grid.cellHeight
            padding: 1
            focusPolicy: Qt.NoFocus
            objectName: "pictureTile_" + tile.name
            Accessible.role: Accessible.Button
            Accessible.name: thumbnail.refused ? qsTr("%1, can't be used").arg(tile.name) : tile.name
            onClicked: root.picked(tile.url)

            contentItem: Rectangle {
                color: Style.secondaryFill
                PictureThumbnail {
                    id: thumbnail
                    anchors.fill: parent
                    path: tile.path
                }
                Column {
                    visible: thumbnail.refused
                    anchors.centerIn: parent
                    width: parent.width - 2 * Style.spacing
                    spacing: 4
                    SymbolImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "exclamationmark.triangle.fill"
                        size: Style.title3
                        color: Style.secondaryLabel
                    }
                    Text {
                        objectName: "refusedCaption"
                        width: parent.width
                        text: qsTr("Can't Be Used")
                        color: Style.secondaryLabel
                        font.pixelSize: Style.caption
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    color: Style.dimmer
                    visible: tile.pressed
                }
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: 3
                    border.color: Style.accent
                    visible: grid.activeFocus && grid.currentIndex === tile.index
                }
            }
            background: null
        }
    }

    Column {
        objectName: "pictureChooserEmpty"
        visible: !folderModel.listing && folderModel.count === 0
        anchors.centerIn: grid
        width: Math.min(320, grid.width - 2 * Style.margin)
        spacing: Style.spacing
        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "photo.on.rectangle.fill"
            size: 44
            color: Style.secondaryLabel
        }
        Text {
            width: parent.width
            text: qsTr("No Pictures")
            color: Style.label
            font.pixelSize: Style.title3
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "pictureChooserEmptyMessage"
            width: parent.width
            text: qsTr("Your Pictures folder has no PNG or JPEG pictures. Tap Browse… to choose one from another folder.")
            color: Style.secondaryLabel
            font.pixelSize: Style.subheadline
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
    ActivityIndicator {
        anchors.centerIn: grid
        running: folderModel.listing && folderModel.count === 0
        visible: running
    }
}
