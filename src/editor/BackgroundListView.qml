import QtQuick
import QtQuick.Layouts
import Lumora.Common
import Lumora.Editor

// The background picker: the catalogue's background and fill pictures by category, then
// the user's own imported pictures. A choice turns the editor's background picture on;
// removing it turns it off.
PickerScreen {
    id: root

    objectName: "BackgroundListView"
    kind: PickerCatalog.Background
    selection: root.editor ? root.editor.imageName : ""
    removeText: qsTr("Remove Background")
    removeTopMargin: 50
    bottomSpace: 60
    onChosen: name => {
        if (root.editor)
            root.editor.chooseBackground(name)
    }

    extras: [
        CustomLayerView {
            id: layers
            objectName: "customLayers"
            selectedLayer: root.selection
            Layout.fillWidth: true
            onLayerChosen: name => root.choose(name)
            // The chosen picture was deleted: no background picture any more, and the
            // picker stays where it is.
            onSelectionCleared: {
                if (root.editor)
                    root.editor.chooseBackground("")
            }
        }
    ]

    PictureDropArea {
        onPictureDropped: picture => layers.importDropped(picture)
    }
}
