import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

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

    AbstractButton {
        id: button
        objectName: "wallpaperButton"
        readonly property bool hasPicture: String(root.userWallpaper) !== ""
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Style.margin
        Layout.bottomMargin: Style.margin
        implicitWidth: button.hasPicture ? 240 : 200 + 2 * Style.margin
        implicitHeight: button.hasPicture ? 240 : 200
        focusPolicy: Qt.NoFocus
        onClicked: root.pickerRequested()

        contentItem: Item {
            // The picture: a rounded square over a blurred copy of itself.
            Item {
                objectName: "pickedWallpaper"
                anchors.fill: parent
                visible: button.hasPicture
                clip: true
                Image {
                    // Sampled small and stretched smoothly: a soft blur behind the square.
                    anchors.fill: parent
                    source: control.importer.wallpaper
                    sourceSize: Qt.size(12, 12)
                    fillMode: Image.PreserveAspectCrop
                    smooth: true
                    cache: false
                }
                // The square with its own rounded corners, over the blur.
                Canvas {
                    id: square
                    objectName: "wallpaperSquare"
                    readonly property url source: control.importer.wallpaper
                    // Each write gives a new address, so every new picture loads afresh.
                    property bool loaded: false
                    anchors.centerIn: parent
                    width: 200
                    height: 200
                    onSourceChanged: {
                        square.loaded = false
                        if (square.source.toString() !== "")
                            square.loadImage(square.source)
                    }
                    onImageLoaded: {
                        square.loaded = square.isImageLoaded(square.source)
                        square.requestPaint()
                    }
                    onPaint: {
                        const ctx = square.getContext("2d")
                        ctx.reset()
                        if (!square.loaded)
                            return
                        ctx.beginPath()
                        ctx.roundedRect(0, 0, square.width, square.height, 20, 20)
                        ctx.clip()
                        ctx.drawImage(square.source, 0, 0, square.width, square.height)
                    }
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    running: control.importer.busy && !square.loaded
                }
                RoundedClip {
                    anchors.fill: parent
                    radius: 25
                    color: Style.background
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

    WallpaperImportControl {
        id: control
    }
}
