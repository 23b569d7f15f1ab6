pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import Lumora.Previews

// The mock home screen: the user's wallpaper with up to eleven of their apps in the
// theme, inside a phone outline. In test mode translucent squares stand in for the apps.
Item {
    id: root

    required property theme theme
    property bool testMode: false

    readonly property int maxApps: 11
    readonly property int shownCount: root.testMode ? root.maxApps : Math.min(JsonLists.appList.count, root.maxApps)
    // Adaptive columns at least 50 wide, as many as fit, default spacing.
    readonly property real spacing: Style.spacing
    readonly property real gridWidth: width - 2 * 34
    readonly property int columns: Math.max(1, Math.floor((gridWidth + spacing) / (50 + spacing)))
    readonly property real cellWidth: (gridWidth - (columns - 1) * spacing) / columns

    implicitWidth: 300
    implicitHeight: 235
    // The outline's screen opening, in its 300 × 235 points: the wallpaper fills exactly
    // this, so none of it shows past the bezel.
    readonly property rect screenArea: Qt.rect(18, 14, 264, 235 - 14)
    readonly property real screenRadius: 82
    // The island's lower edge: the first row of apps starts below it.
    readonly property real islandBottom: 49

    MockupPicture {
        id: wallpaper
        objectName: "mockupWallpaper"
        x: root.screenArea.x
        y: root.screenArea.y
        width: root.screenArea.width
        height: root.screenArea.height
        horizontalInset: 0
        topCornerRadius: root.screenRadius
        fill: true
        file: DataLocation.documentsDir + "/customWallpaper.jpg"
        fallbackName: "placeholderWallpaper"
    }
    // A newly imported wallpaper shows at the next redraw. The preference turns before
    // the file is written; the themes are made from the written file, so they follow it.
    Connections {
        target: Preferences
        function onCustomWallpaperChanged() { wallpaper.reload() }
    }
    Connections {
        target: JsonLists.wallpaperThemes
        function onModelReset() { wallpaper.reload() }
    }
    // A restore may put another picture under the same name.
    Connections {
        target: Backups
        function onRestored() { wallpaper.reload() }
    }
    Component.onCompleted: wallpaper.reload()

    Grid {
        id: grid
        objectName: "mockupGrid"
        x: 34
        y: root.islandBottom + 6
        width: root.gridWidth
        height: root.height - y
        // The phone goes on below the mock's edge; so do the rows.
        clip: true
        columns: root.columns
        columnSpacing: root.spacing
        rowSpacing: root.spacing

        // In test mode: translucent squares where the apps would be.
        Repeater {
            model: root.testMode ? root.maxApps : 0
            delegate: Item {
                width: root.cellWidth
                height: 46 + 2 * 5
                Rectangle {
                    anchors.centerIn: parent
                    width: 46
                    height: 46
                    radius: 12
                    color: Qt.rgba(1, 1, 1, 0.45)
                }
            }
        }
        // The first apps of the list; the grid leaves out the hidden rest.
        Repeater {
            objectName: "mockupApps"
            model: root.testMode ? null : JsonLists.appList
            delegate: Item {
                id: cell
                required property int index
                required property string iconName
                required property bool isSystemIcon
                visible: cell.index < root.maxApps
                width: root.cellWidth
                height: 46 + 2 * 5

                ThemedIconPreview {
                    objectName: "mockupTile"
                    anchors.centerIn: parent
                    theme: root.theme
                    iconName: cell.iconName
                    isSystemIcon: cell.isSystemIcon
                    glyphSize: 26
                    size: 46
                    radius: 12
                }
                GlassOverlay {
                    visible: Device.usesGlass
                    anchors.centerIn: parent
                    width: 46
                    height: 46
                    radius: 12
                }
            }
        }
    }

    MockupPicture {
        objectName: "mockupOutline"
        anchors.fill: parent
        fill: false
        fallbackName: "InAppIPhoneMockup"
    }
}
