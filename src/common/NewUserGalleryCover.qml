import QtQuick
import Lumora.Common

// The gallery for new users, over the whole window: a second stack on the shared path,
// closed by the gallery's own close button.
FullScreenCover {
    id: root

    // The gallery's close button asks; the presenter clears what it bound `open` to.
    signal dismissRequested()

    content: Component {
        NavigationStack {
            id: stack
            anchors.fill: parent
            navigation: Navigation
            coverLevel: 1
            rootName: "GalleryView"
            onEscapedAtRoot: stack.rootProperties.dismiss()
            rootProperties: ({ showXButton: true, dismiss: function () { root.dismissRequested() } })
        }
    }
}
