import QtQuick
import QtQuick.Controls

// First-run screen, shown while no theme is installed.
Page {
    id: root
    objectName: "NoThemesView"
    title: qsTr("Lumora")

    Label {
        anchors.centerIn: parent
        text: root.title
        font.pixelSize: 28
        font.bold: true
    }
}
