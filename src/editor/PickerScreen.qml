pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common
import Lumora.Editor

// What the three pickers share: the catalogue's categories as rows of tiles, room for
// more below them, and the red remove button while something is chosen. A tap or a
// removal writes the choice into the editor and goes back to it.
ScreenPage {
    id: root

    // The editor whose choice this picker writes; none when opened on its own.
    property CustomThemeState editor: null
    property int kind: PickerCatalog.Background
    // The picture chosen now; empty for none.
    property string selection
    property string removeText
    property real removeTopMargin: 0
    property real removeBottomMargin: 0
    property real bottomSpace: 0
    // Shown after the category rows (the background picker's own pictures).
    property alias extras: extrasColumn.data
    // Opens scrolled down to what follows the rows (the screenshot of the custom section).
    property bool openAtExtras: false

    // Writes the choice into the editor; each picker applies its own rules.
    signal chosen(string name)

    function choose(name) {
        root.chosen(name ?? "")
        root.goBack()
    }

    largeTitle: false
    // The bar takes its background once the choices scroll under it.
    flickable: scroller

    Flickable {
        id: scroller
        objectName: "pickerScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: AppScrollBar {}
        onContentHeightChanged: {
            if (root.openAtExtras)
                scroller.contentY = Math.max(0, Math.min(extrasColumn.y - Style.margin, scroller.contentHeight - scroller.height))
        }

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: Style.margin

            Repeater {
                model: PickerCatalog.rows(root.kind)
                delegate: PickerCategory {
                    required property var modelData
                    objectName: "category:" + modelData.title
                    title: modelData.title
                    tiles: modelData.tiles
                    kind: root.kind
                    selection: root.selection
                    Layout.fillWidth: true
                    Layout.topMargin: Style.spacing
                    onTapped: name => root.choose(name)
                }
            }

            ColumnLayout {
                id: extrasColumn
                Layout.fillWidth: true
            }

            WideTintedButton {
                objectName: "removeButton"
                visible: root.selection !== ""
                text: root.removeText
                symbol: "trash.fill"
                tint: Style.destructive
                Layout.fillWidth: true
                Layout.leftMargin: Style.margin
                Layout.rightMargin: Style.margin
                Layout.topMargin: root.removeTopMargin
                Layout.bottomMargin: root.removeBottomMargin
                onClicked: root.choose("")
            }

            Item {
                Layout.preferredHeight: root.bottomSpace
            }
        }
    }
}
