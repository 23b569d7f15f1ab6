import QtQuick
import QtQuick.Layouts
import Lumora.Common

// The head of a section of the user's own pictures ("Custom"): its title, an information
// button and an add button, both in the accent like the pictures under them. The icon
// library and the background picker share it, so both say it with the same symbols.
RowLayout {
    id: root

    property string title: qsTr("Custom")
    property alias infoButton: info
    property alias addButton: add

    signal infoClicked()
    signal addClicked()

    spacing: Style.spacing
    Layout.fillWidth: true
    Layout.leftMargin: Style.margin
    Layout.rightMargin: Style.margin

    Text {
        text: root.title
        color: Style.textColor
        font.pixelSize: Style.title
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    SymbolButton {
        id: info
        symbol: "info.circle"
        symbolSize: 20
        tint: Style.accent
        onClicked: root.infoClicked()
    }
    Item { Layout.fillWidth: true }
    SymbolButton {
        id: add
        symbol: "plus"
        symbolSize: 20
        tint: Style.accent
        onClicked: root.addClicked()
    }
}
