import QtQuick
import QtQuick.Layouts
import Lumora.Common

// The label of the app list's "add" link: a plus tile and "Add App to Theme...". Shared
// so that the list, which lives among the previews, can show it.
RowLayout {
    id: root

    spacing: 0

    Rectangle {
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
        text: qsTr("Add App to Theme...")
        color: Style.accent
        font.pixelSize: 17
        leftPadding: 16
        Layout.alignment: Qt.AlignVCenter
    }
}
