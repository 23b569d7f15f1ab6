import QtQuick
import QtQuick.Controls
import Lumora.Common

// The window's root: always My Themes; counts the launch on appearance.
Item {
    id: root

    MyThemesView {
        anchors.fill: parent
    }
    ThemeFileEvents {
        anchors.fill: parent
    }

    FocusRing {
        parent: root.Overlay.overlay
    }

    // The panel after a save and the notice about unreadable lists are made when first
    // needed, then kept: building them with the window slowed its first frame.
    // The panel is here rather than on the install guide: a save may empty the path and
    // pop the guide.
    property QtObject savedIconsPanel: null

    function showSavedIconsPanel() {
        if (!root.savedIconsPanel && Exporter.showingSaved)
            root.savedIconsPanel = savedIconsPanelComponent.createObject(root, { parent: root })
    }

    Connections {
        target: Exporter
        function onSavedChanged() { root.showSavedIconsPanel() }
    }
    Component {
        id: savedIconsPanelComponent
        SavedIconsPanel {}
    }
    Component {
        id: keptAsideNoticeComponent
        KeptAsideNotice {}
    }

    // A change that could not be written is said at once, whichever store it was in.
    property SaveFailedNotice saveFailedNotice: null

    function showSaveFailed(kind, file, error) {
        if (!root.saveFailedNotice)
            root.saveFailedNotice = saveFailedNoticeComponent.createObject(root, { parent: root })
        root.saveFailedNotice.show(kind, file, error)
    }

    Connections {
        target: JsonLists
        function onSaveFailed(file, error) { root.showSaveFailed("list", file, error) }
    }
    Connections {
        target: Preferences
        function onSaveFailed(file, error) { root.showSaveFailed("settings", file, error) }
    }
    Connections {
        target: Photos
        function onSaveFailed(file, error) { root.showSaveFailed("photos", file, error) }
    }
    Component {
        id: saveFailedNoticeComponent
        SaveFailedNotice {}
    }

    // A link that could not be opened says so, with its address to copy.
    property LinkFailedNotice linkFailedNotice: null
    Connections {
        target: Links
        function onLinkFailed(url) {
            if (!root.linkFailedNotice)
                root.linkFailedNotice = linkFailedNoticeComponent.createObject(root, { parent: root })
            root.linkFailedNotice.show(url)
        }
    }
    Component {
        id: linkFailedNoticeComponent
        LinkFailedNotice {}
    }

    Component.onCompleted: {
        App.rootAppeared()
        root.showSavedIconsPanel()
        if (JsonLists.keptAsideFiles.length > 0)
            keptAsideNoticeComponent.createObject(root, { parent: root })
    }
}
