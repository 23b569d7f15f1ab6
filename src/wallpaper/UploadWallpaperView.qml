import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common
import Lumora.Wallpaper

// Introduction page 1: import the wallpaper. The picture picked is imported at once,
// with the success feedback; the button shows it, or a dashed "Select Wallpaper" area.
IntroductionPage {
    id: root

    objectName: "UploadWallpaperView"
    symbol: "photo.fill"
    heading: qsTr("Import Your Wallpaper")
    description: qsTr("Add your current wallpaper to create perfectly matched themes and preview icons before installing")

    // The introduction's picked picture; the picker itself is the introduction's.
    property url userWallpaper: ""
    readonly property alias imageSaver: control.importer

    signal pickerRequested()
    // The picture was refused: the introduction forgets it.
    signal refused()

    onUserWallpaperChanged: control.run(root.userWallpaper)

    Connections {
        target: control.importer
        function onImported() { Haptics.notification("success") }
        function onRefused() { root.refused() }
    }

    // Centred in the page's width.
    Item {
        Layout.fillWidth: true
        Layout.topMargin: Style.margin
        Layout.bottomMargin: Style.margin
        implicitHeight: button.implicitHeight

        AbstractButton {
            id: button
            objectName: "wallpaperButton"
            text: button.hasPicture ? qsTr("Change Wallpaper") : qsTr("Choose Wallpaper")
            Accessible.name: text
            readonly property bool hasPicture: String(root.userWallpaper) !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: button.implicitWidth
            height: button.implicitHeight
            implicitWidth: button.hasPicture ? 240 : 200 + 2 * Style.margin
            implicitHeight: button.hasPicture ? 240 : 200
            focusPolicy: Qt.TabFocus
            onClicked: root.pickerRequested()

            contentItem: Item {
                // The picture: a rounded square over a blurred copy of itself.
                WallpaperThumbnail {
                    id: thumbnail
                    objectName: "pickedWallpaper"
                    anchors.fill: parent
                    visible: button.hasPicture
                    source: control.importer.wallpaper
                    pictureSide: 200
                    pictureRadius: 20
                    radius: 25
                    ActivityIndicator {
                        anchors.centerIn: parent
                        running: control.importer.busy && !thumbnail.loaded
                    }
                }
                // Nothing picked yet: a dashed outline around the invitation.
                Item {
                    objectName: "selectWallpaper"
                    anchors.centerIn: parent
                    width: 200
                    height: 200
                    visible: !button.hasPicture
                    Canvas {
                        id: outline
                        anchors.fill: parent
                        onPaint: {
                            const ctx = outline.getContext("2d")
                            ctx.reset()
                            ctx.strokeStyle = Qt.rgba(Style.gray.r, Style.gray.g, Style.gray.b, 0.5)
                            ctx.lineWidth = 2
                            ctx.setLineDash([3, 3]) // 6-point dashes at a line width of 2
                            ctx.beginPath()
                            ctx.roundedRect(1, 1, outline.width - 2, outline.height - 2, 20, 20)
                            ctx.stroke()
                        }
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 8
                        SymbolImage {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "plus.circle.fill"
                            size: 40
                            color: Style.accent
                        }
                        Text {
                            text: qsTr("Select Wallpaper")
                            color: Style.accent
                            font.pixelSize: Style.headline
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }

    WallpaperImportControl {
        id: control
    }
}
