import QtQuick
import Lumora.Common
import Lumora.Editor

// The foreground picker: the overlays of the floral and hand-drawn themes.
PickerScreen {
    id: root

    objectName: "ForegroundImageListView"
    kind: PickerCatalog.Foreground
    selection: root.editor ? (root.editor.foregroundName ?? "") : ""
    removeText: qsTr("Remove Foreground")
    removeBottomMargin: 80
    onChosen: name => {
        if (root.editor)
            root.editor.chooseForeground(name)
    }
}
