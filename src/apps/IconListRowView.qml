import QtQuick
import QtQuick.Layouts
import Lumora.Common

// One titled row of the library.
ColumnLayout {
    id: root

    required property IconListModel icons
    required property string title
    required property IconSelection selection

    spacing: 8

    Text {
        text: root.title
        color: Style.textColor
        font.pixelSize: Style.title
        font.bold: true
        leftPadding: 15
        Layout.fillWidth: true
    }
    IconGrid {
        icons: root.icons
        selection: root.selection
        Layout.fillWidth: true
        Layout.bottomMargin: 16
    }
}
