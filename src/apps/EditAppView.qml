import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// One app of the list: change its icon ("Done" puts it at the end of the list) or remove
// it. Apps are matched by name, so every app of that name is changed or removed.
ScreenPage {
    id: root
    objectName: "EditAppView"
    largeTitle: false

    // The app as its JSON object.
    required property var customApp

    property alias currentIcon: iconState.selectedIcon
    property alias isCurrentIconSystem: iconState.isSystemIconSelected
    property string currentAppName: root.customApp.appName
    property bool isLargeSelected: root.customApp.isExtraLarge ?? false

    function replace() {
        if (root.currentIcon === "")
            return
        JsonLists.replaceApp(root.currentAppName, root.currentAppName, root.currentIcon,
                             root.isCurrentIconSystem, root.isLargeSelected)
        Router.back()
    }
    function remove() {
        JsonLists.deleteAppNamed(root.currentAppName)
        Router.back()
    }

    IconSelection {
        id: iconState
        selectedIcon: root.customApp.iconName
        isSystemIconSelected: root.customApp.isSystemIcon
    }

    background: Rectangle { color: Style.background }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 8

        NewAppIconButton {
            selection: iconState
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "appName"
            text: root.currentAppName
            color: Style.textColor
            font.pixelSize: Style.title
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 16
            Layout.bottomMargin: 16 + 30
        }
        ProminentButton {
            objectName: "doneButton"
            text: qsTr("Done")
            implicitWidth: 300
            implicitHeight: 50
            capsule: true
            grayWhenDisabled: true
            enabled: root.currentIcon !== ""
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.replace()
        }
        ProminentButton {
            objectName: "removeButton"
            text: qsTr("Remove App")
            implicitWidth: 300
            implicitHeight: 50
            capsule: true
            tint: Style.destructive
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.remove()
        }
    }
}
