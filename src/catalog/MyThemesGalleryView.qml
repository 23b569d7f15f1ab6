import QtQuick
import QtQuick.Controls

// My Themes: the installed themes.
Page {
    id: root
    objectName: "MyThemesGalleryView"
    title: qsTr("My Themes")

    Label {
        anchors.centerIn: parent
        text: root.title
        font.pixelSize: 28
        font.bold: true
    }
}
