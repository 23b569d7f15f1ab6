pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lumora.Common
import Lumora.Catalog

// "Gallery": the featured row, the wallpaper-inspired row when there is one, then the
// twelve categories as rows or, in the compact layout, as a grid of category cards.
ScreenPage {
    id: root
    objectName: "GalleryView"
    title: qsTr("Gallery")
    flickable: list

    // Shown full-screen at the end of the introduction: a close button calls dismiss.
    property bool showXButton: false
    property var dismiss: null

    readonly property bool showsWallpaperRow: Preferences.customWallpaper !== ""
                                              && JsonLists.wallpaperThemes.count > 0
                                              && !Preferences.hideWallpaperThemes
    readonly property bool compact: Preferences.compactGallery
    readonly property int compactColumns: Math.max(1, Math.floor((root.width - 20 + Style.spacing) / (175 + Style.spacing)))

    // What the scroll view holds, top to bottom; rows are built as they scroll in.
    readonly property GallerySectionModel sections: GallerySectionModel {
        catalog: Catalog
        wallpaperThemes: JsonLists.wallpaperThemes
        showsWallpaperRow: root.showsWallpaperRow
        compact: root.compact
        columns: root.compactColumns
        featuredTitle: qsTr("Featured")
        wallpaperTitle: qsTr("Wallpaper-Inspired")
    }

    trailingItems: [
        AbstractButton {
            objectName: "closeButton"
            text: qsTr("Close")
            Accessible.name: text
            focusPolicy: Qt.TabFocus
            visible: root.showXButton
            width: 25
            height: 25
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            background: null
            // The symbol fills what the frame leaves it: on glass it keeps its own size
            // in the middle of the frame rather than stretching to the frame's edges.
            padding: Device.usesGlass ? (25 - 18) / 2 : 0
            readonly property bool focusRound: true
            contentItem: SymbolImage {
                name: Device.usesGlass ? "xmark" : "xmark.circle.fill"
                size: Device.usesGlass ? 18 : 25
                color: Style.gray
            }
            onClicked: {
                const dismiss = root.dismiss
                if (dismiss)
                    dismiss()
            }
        }
    ]

    onAppeared: Signals.sendSignal("GalleryOpened", {})

    ListView {
        id: list
        objectName: "galleryList"
        anchors.fill: parent
        model: root.sections
        topMargin: root.titleInset
        // Every entry stays built once made (fifteen at most): building a row of cards
        // as it scrolls into reach took a whole frame, and scrolling back rebuilt it.
        cacheBuffer: 4000
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: AppScrollBar {}

        delegate: GallerySection {
            width: list.width
            columns: root.compactColumns
        }
    }
}
