import QtQuick
import Lumora.Common

// A picture dropped on the window while a screen that imports pictures is on top: that
// screen's import takes it, through the same checks as a picture picked in the chooser
// (a file that is no picture is refused with the chooser's reason). It fills the screen
// it is put on; theme files are left to the window's own drop area (ThemeFileEvents).
DropArea {
    id: root
    objectName: "pictureDropArea"

    // The first local file dropped that is not a theme file.
    signal pictureDropped(url picture)

    function pictureOf(urls) {
        for (const url of urls ?? []) {
            const text = String(url)
            if (text.startsWith("file:") && !ThemeFiles.isThemeFile(url))
                return url
        }
        return ""
    }

    anchors.fill: parent
    z: 100
    keys: ["text/uri-list"]
    onEntered: drag => {
        if (String(root.pictureOf(drag.urls)) === "")
            drag.accepted = false
    }
    onDropped: drop => {
        const picture = root.pictureOf(drop.urls)
        if (String(picture) === "")
            return
        drop.acceptProposedAction()
        root.pictureDropped(picture)
    }

    // Shows while a picture is held over the screen, as a theme file shows over the window.
    Rectangle {
        objectName: "pictureDropHighlight"
        anchors.fill: parent
        visible: root.containsDrag
        color: "transparent"
        border.color: Style.accent
        border.width: 4
    }
}
