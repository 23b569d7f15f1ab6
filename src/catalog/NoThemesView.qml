import QtQuick
import QtQuick.Controls
import Lumora.Common

// The first-run screen while no theme is installed: the animated icons (when there is
// room), the welcome and "Get Started". It has its own stack, not bound to the path.
Item {
    id: root
    objectName: "NoThemesView"

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        followsPath: false
        initialItem: ScreenPage {
            id: page
            largeTitle: false
            leadingItems: [
                SettingsLink { anchors.verticalCenter: parent ? parent.verticalCenter : undefined }
            ]

            Item {
                id: measured
                objectName: "firstRunContent"
                anchors.fill: parent

                Column {
                    anchors.centerIn: parent
                    width: parent.width

                    Loader {
                        objectName: "animatedIcons"
                        // Left out on short screens.
                        active: measured.height > 300
                        visible: active
                        width: parent.width
                        height: active ? 285 + 25 : 0
                        source: "qrc:/qt/qml/Lumora/Previews/MulticolorAnimatedIcons.qml"
                        onStatusChanged: if (status === Loader.Error) source = ""
                    }
                    WelcomeHeading {
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Item { width: 1; height: Style.spacing }
                    NoFavoritesButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }
            }
        }
    }
}
