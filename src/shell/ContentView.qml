import QtQuick
import Lumora.Common

// The window's root: always My Themes; counts the launch on appearance.
Item {
    id: root

    MyThemesView {
        anchors.fill: parent
    }

    // Here rather than on the install guide: a save may empty the path and pop the guide.
    SavedIconsPanel {}

    KeptAsideNotice {}

    Component.onCompleted: App.rootAppeared()
}
