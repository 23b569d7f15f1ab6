import QtQuick
import Lumora.Common

// The window's root: always My Themes; counts the launch on appearance.
Item {
    id: root

    MyThemesView {
        anchors.fill: parent
    }

    Component.onCompleted: App.rootAppeared()
}
