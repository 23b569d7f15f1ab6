pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lumora.Common
import Lumora.Apps

// "Add Apps from This Desktop": the apps this desktop's menus list, with their own icons;
// the chosen ones join the app list with their names, a link to their entries and an icon
// picked for them, which the user changes as for any app.
ScreenPage {
    id: root
    objectName: "DesktopAppsView"
    title: qsTr("This Desktop's Apps")
    largeTitle: false
    // The bar takes its background once the list scrolls under it.
    flickable: list

    trailingItems: [
        TextButton {
            objectName: "addChosenButton"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            text: apps.chosenCount > 0 ? qsTr("Add %1").arg(apps.chosenCount) : qsTr("Add")
            strong: true
            enabled: apps.chosenCount > 0
            onClicked: {
                apps.addChosen()
                Router.back()
            }
        }
    ]

    background: Rectangle { color: Style.background }

    DesktopAppsModel {
        id: apps
        desktop: DesktopIcons
    }

    ListView {
        id: list
        objectName: "desktopAppList"
        anchors.fill: parent
        clip: true
        model: apps
        boundsBehavior: Flickable.StopAtBounds
        delegate: DesktopAppRow {
            id: row
            required property int index
            objectName: "desktopApp:" + row.name
            width: ListView.view.width
            onToggled: apps.setChosen(row.index, row.checked)
        }
        ScrollBar.vertical: AppScrollBar {}
    }

    Text {
        objectName: "desktopAppsEmpty"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.margin
        visible: !apps.loading && apps.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.secondaryLabel
        font.pixelSize: Style.body
        text: qsTr("No installed apps were found on this desktop.")
    }
    ActivityIndicator {
        anchors.centerIn: parent
        running: apps.loading
        visible: running
    }
}
