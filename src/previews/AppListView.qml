import QtQuick
import Lumora.Common

// The app list under the mock home screen, with the remix link for the toolbar of the
// screen that shows it.
Item {
    id: root

    required property bool themePreview
    required property theme theme
    property bool showMockup: false

    // Offered for catalogue and wallpaper themes, never for the user's own themes, and
    // only when there are apps to show.
    readonly property bool showsRemix: JsonLists.appList.count > 0 && root.showMockup
                                       && root.theme.isReadyMade
    readonly property alias list: appList

    AppList {
        id: appList
        anchors.fill: parent
        themePreview: root.themePreview
        theme: root.theme
        showMockup: root.showMockup
    }
}
