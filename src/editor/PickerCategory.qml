pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common
import Lumora.Editor

// One catalogue category of a picker: its title and a grid of picture tiles; the chosen
// one carries the badge.
ColumnLayout {
    id: root

    property string title
    property var tiles: []
    property int kind: PickerCatalog.Background
    property string selection
    signal tapped(string name)

    spacing: Style.spacing

    Text {
        text: root.title
        color: Style.textColor
        font.pixelSize: Style.title
        font.bold: true
        Layout.leftMargin: Style.margin
    }

    AdaptiveGrid {
        id: grid
        model: root.tiles
        minimumColumnWidth: 80
        Layout.fillWidth: true

        delegate: AbstractButton {
            id: tile
            required property string modelData
            required property int index
            objectName: "tile:" + tile.index + ":" + tile.modelData
            // The whole column, so the 65-point tiles sit centred in their columns as
            // the icon library's do.
            width: grid.columnWidth
            height: 65 + Style.spacing
            topPadding: Style.spacing
            focusPolicy: Qt.TabFocus
            Accessible.name: tile.modelData
            onClicked: root.tapped(tile.modelData)

            contentItem: Item {
                Item {
                    objectName: "tileFace"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 65
                    height: 65
                    opacity: tile.pressed ? 0.6 : 1
                    // The tile of the picker's kind, built from its file with the picture's name.
                    Loader {
                        id: picture
                        anchors.fill: parent
                        Component.onCompleted: {
                            const file = root.kind === PickerCatalog.Foreground ? "SingleForegroundImage.qml"
                                       : root.kind === PickerCatalog.Symbol ? "SingleMaskedSymbol.qml" : "SingleBackground.qml"
                            picture.setSource(Qt.resolvedUrl(file), { name: tile.modelData })
                        }
                    }
                    SelectionBadge {
                        visible: tile.modelData === root.selection
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: -6
                        anchors.bottomMargin: -6
                    }
                }
            }
        }
    }
}
