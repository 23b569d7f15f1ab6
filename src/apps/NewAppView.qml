import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// A new app for the list: an icon from the library and a name; "Done" adds it at the end.
ScreenPage {
    id: root
    objectName: "NewAppView"
    largeTitle: false

    property string appName: ""
    property alias selectedIcon: iconState.selectedIcon
    property alias isSystemIconSelected: iconState.isSystemIconSelected
    property bool isLargeIconSelected: false
    // A name of spaces counts as a name.
    readonly property bool canAdd: root.appName !== "" && root.selectedIcon !== ""

    function add() {
        if (!root.canAdd)
            return
        JsonLists.addApp(root.appName, root.selectedIcon, root.isSystemIconSelected, root.isLargeIconSelected)
        Router.back()
    }

    IconSelection {
        id: iconState
    }

    background: Rectangle { color: Style.background }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Item { Layout.fillHeight: true }
        NewAppIconButton {
            selection: iconState
            Layout.alignment: Qt.AlignHCenter
        }
        NameField {
            objectName: "appNameField"
            Accessible.name: placeholderText
            placeholderText: qsTr("App Name")
            text: root.appName
            onTextEdited: root.appName = text
            Layout.fillWidth: true
            Layout.margins: 16
        }
        Item { Layout.fillHeight: true }
        ProminentButton {
            objectName: "doneButton"
            text: qsTr("Done")
            implicitWidth: 300
            implicitHeight: 50
            capsule: true
            grayWhenDisabled: true
            enabled: root.canAdd
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.add()
        }
        Item { Layout.fillHeight: true }
    }
}
