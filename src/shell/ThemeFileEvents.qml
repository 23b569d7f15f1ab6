import QtQuick
import Lumora.Common

// What becomes of a theme file opened anywhere (the "+" menu, a drop on the window, the
// file manager, a second launch): its preview opens on the user's apps, or the installed
// theme's screen when it is installed already; a refused file is said in an alert.
// The window's one drop area takes theme files only: any other drop (a picture) goes on
// to the drop areas of the screen below.
DropArea {
    id: root
    objectName: "themeFileDropArea"

    readonly property bool takesDrop: root.containsDrag

    function themeFileOf(urls) {
        for (const url of urls ?? []) {
            if (ThemeFiles.isThemeFile(url))
                return url
        }
        return ""
    }

    keys: ["text/uri-list"]
    onEntered: drag => {
        if (root.themeFileOf(drag.urls) === "")
            drag.accepted = false
    }
    onDropped: drop => {
        const file = root.themeFileOf(drop.urls)
        if (file === "")
            return
        drop.acceptProposedAction()
        ThemeFiles.open(file)
    }

    // Shows while a theme file is held over the window.
    Rectangle {
        anchors.fill: parent
        visible: root.takesDrop
        color: "transparent"
        border.color: Style.accent
        border.width: 4
    }

    Connections {
        target: ThemeFiles
        function onOpened(theme, alreadyInstalled) {
            if (alreadyInstalled)
                Navigation.pushDetailedMyTheme(theme)
            else if (JsonLists.favoritesList.count > 0 || Navigation.depth > 0)
                Navigation.pushThemeDetail(theme)
            else
                // The first-run screen's stack is not on the path: open the preview on it.
                Router.push("DetailedThemeView", { theme: theme })
        }
        function onRefused(fileName, reason) {
            refusedAlert.title = qsTr("%1 Cannot Be Opened").arg(fileName)
            refusedAlert.message = reason
            refusedAlert.open()
        }
    }

    Alert {
        id: refusedAlert
        objectName: "themeFileRefusedAlert"
        buttons: [{ text: qsTr("OK"), role: "cancel", action: null }]
    }
}
