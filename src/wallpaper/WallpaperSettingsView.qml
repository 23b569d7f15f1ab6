import QtQuick
import QtQuick.Layouts
import Lumora.Common
import Lumora.Previews

// "Wallpaper Preview": the current wallpaper behind sample icons, and the button that
// replaces it.
ScreenPage {
    id: root

    objectName: "WallpaperSettingsView"
    title: qsTr("Wallpaper Preview")

    readonly property theme placeholderTheme: Themes.made("WallpaperTest", "black", "white")
    readonly property alias chooseImageButton: chooser

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 2 * Style.margin)
        boundsBehavior: Flickable.StopAtBounds
        interactive: scroller.contentHeight > scroller.height

        ColumnLayout {
            id: column
            width: scroller.width
            y: Math.max(Style.margin, (scroller.height - implicitHeight) / 2)
            spacing: Style.spacing

            TopHalfMockup {
                objectName: "wallpaperMockup"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Style.margin
                Layout.bottomMargin: 25
                Layout.preferredWidth: 300
                Layout.preferredHeight: 235
                theme: root.placeholderTheme
                testMode: true
            }
            SmallInstruction {
                Layout.fillWidth: true
                // 60 points, or more where the text wraps onto more lines.
                Layout.preferredHeight: Math.max(60, implicitHeight)
                text: qsTr("Import your current wallpaper using the button below. It will be used in previews, and wallpaper-inspired themes will be generated from its color palette.")
                sfImageName: "info.circle.fill"
                sfImageColor: Style.green
            }
            ChooseImageButton {
                id: chooser
                Layout.fillWidth: true
                Layout.topMargin: Style.margin
                labelText: qsTr("Replace Wallpaper Preview")
            }
        }
    }

    PictureDropArea {
        onPictureDropped: picture => chooser.importDropped(picture)
    }
}
