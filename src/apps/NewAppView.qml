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
        TextField {
            objectName: "appNameField"
            placeholderText: qsTr("App Name")
            // A name is drawn on one line of a card or a row: the lists keep no more than this,
            // and a paste or a composition that brings controls or line breaks is refused (keys
            // give none).
            maximumLength: JsonLists.maxNameLength
            validator: RegularExpressionValidator { regularExpression: /[^\x00-\x1f\x7f-\x9f\x{2028}\x{2029}]*/ }
            text: root.appName
            onTextEdited: root.appName = text
            font.pixelSize: Style.title
            font.bold: true
            color: Style.textColor
            placeholderTextColor: Style.placeholder
            horizontalAlignment: TextInput.AlignHCenter
            background: null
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
