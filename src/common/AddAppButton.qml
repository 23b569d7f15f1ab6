import QtQuick
import QtQuick.Layouts
import Lumora.Common

// The label of the app list's "add" link: a plus tile and "Add App to Theme...". Laid
// out like an app's row (tile, gap, name), so its text lines up with the names below.
// Shared so that the list, which lives among the previews, can show it.
RowLayout {
    id: root

    // The link's words.
    property string text: qsTr("Add App to Theme...")

    spacing: Style.spacing

    Rectangle {
        objectName: "addAppTile"
        implicitWidth: 65
        implicitHeight: 65
        radius: 20
        color: Style.alternative

        SymbolImage {
            anchors.centerIn: parent
            name: "plus"
            size: 30
            color: Style.accent
        }
    }
    Text {
        objectName: "addAppLabel"
        text: root.text
        color: Style.accent
        font.pixelSize: Style.body
        leftPadding: Style.margin
        elide: Text.ElideRight
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
    }
}
