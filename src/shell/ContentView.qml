import QtQuick
import Lumora.Common

// The window's root: always My Themes; counts the launch on appearance.
Item {
    id: root

    MyThemesView {
        anchors.fill: parent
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

    Component.onCompleted: {
        App.rootAppeared()
        root.showSavedIconsPanel()
        if (JsonLists.keptAsideFiles.length > 0)
            keptAsideNoticeComponent.createObject(root, { parent: root })
    }
}
