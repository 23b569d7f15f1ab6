import QtQuick
import Lumora.Common
import Lumora.Editor

// The symbol picker: pictures to cut the symbol out of. Any change drops the shadow.
PickerScreen {
    id: root

    objectName: "SymbolImageListView"
    kind: PickerCatalog.Symbol
    selection: root.editor ? (root.editor.maskedImage ?? "") : ""
    removeText: qsTr("Remove Image")
    removeBottomMargin: 80
    onChosen: name => {
        if (root.editor)
            root.editor.chooseMask(name)
    }
}
