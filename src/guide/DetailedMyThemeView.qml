import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common
import Lumora.Previews

// An installed theme: its tiles running in three bands over its name, "Reapply Theme"
// back to the preview, and "Remove Theme".
ScreenPage {
    id: root

    objectName: "DetailedMyThemeView"
    title: ""

    property var customApp: null
    required property theme theme

    // Filter, write, then close; My Themes follows the shared lists at once.
    function removeTheme() {
        JsonLists.removeTheme(root.theme.id)
        root.goBack()
    }

    largeTitle: false
    trailingItems: [
        ShareThemeButton { theme: root.theme }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Style.spacing

        AnimatedIconsFlow {
            objectName: "animatedIconsFlow"
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            theme: root.theme
        }
        Text {
            objectName: "themeTitle"
            Layout.fillWidth: true
            Layout.topMargin: Style.margin
            Layout.leftMargin: Style.margin
            Layout.rightMargin: Style.margin
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.theme.title
            color: Style.textColor
            font.pixelSize: Style.title
            font.bold: true
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("In My Themes")
            color: Style.secondaryLabel
            font.pixelSize: Style.subheadline
        }
        Item { Layout.fillHeight: true }
        RestoreDesktopIconsButton {
            objectName: "restoreDesktopIcons"
            Layout.fillWidth: true
            Layout.leftMargin: Style.margin
            Layout.rightMargin: Style.margin
        }
        ProminentBarButton {
            objectName: "reapplyButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: glass ? 300 : root.width - 2 * Style.margin
            glassWidth: 300
            glassHeight: 54
            text: qsTr("Reapply Theme")
            onClicked: Router.push("DetailedThemeView", { customApp: root.customApp, theme: root.theme })
        }
        ProminentBarButton {
            objectName: "removeButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: glass ? 300 : root.width - 2 * Style.margin
            Layout.bottomMargin: Style.margin
            glassWidth: 300
            glassHeight: 54
            barColor: Style.destructive
            text: qsTr("Remove Theme")
            onClicked: root.removeTheme()
        }
    }
}
