pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// Our stand-in for the system's add-only photo access prompt, and for this app's page
// of the system settings. Place one on a screen that exports: it opens itself when the
// exporter needs an answer (access not determined) and when "Open Settings" is chosen.
Popup {
    id: root

    // "prompt" while access is not determined; "settings" for the settings page.
    property string mode: "prompt"
    readonly property bool allowed: Photos.authorizationStatus === Photos.Authorized
                                    || Photos.authorizationStatus === Photos.Limited
    readonly property bool restricted: Photos.authorizationStatus === Photos.Restricted

    function answer(allow) {
        root.close()
        Photos.answerPrompt(allow)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(290, (parent ? parent.width : 320) - 40)
    modal: true
    // Keys go to the prompt, not to the screen under it; Tab stays inside.
    focus: true
    padding: 0
    // Like the system prompt, it cannot be swiped or tapped away without an answer.
    closePolicy: root.mode === "prompt" ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Connections {
        target: Photos
        function onPromptRequested() {
            root.mode = "prompt"
            root.open()
        }
    }
    Connections {
        target: Links
        function onAppSettingsRequested() {
            root.mode = "settings"
            root.open()
        }
    }

    Overlay.modal: Rectangle { color: Style.dimmer }

    background: Rectangle {
        objectName: "promptBackground"
        radius: 14
        color: Style.alertBackground
    }

    // A button along the bottom, as an alert draws it: accent text, a pressed shade.
    component PromptButton: AbstractButton {
        id: button
        Layout.fillWidth: true
        implicitHeight: 44
        focusPolicy: Qt.TabFocus
        contentItem: Text {
            text: button.text
            color: Style.accent
            font.pixelSize: Style.body
            font.weight: button.font.bold ? Font.DemiBold : Font.Normal
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { color: button.pressed ? Style.alertPressed : "transparent" }
    }
    // The settings page's choice: a label and a check mark, as the system's lists draw it.
    component AccessChoice: AbstractButton {
        id: choice
        Layout.fillWidth: true
        implicitWidth: choice.implicitContentWidth
        implicitHeight: 40
        checkable: false
        focusPolicy: Qt.TabFocus
        contentItem: Item {
            implicitWidth: choiceText.implicitWidth + 24
            Text {
                id: choiceText
                objectName: "choiceText"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: choice.text
                color: Style.label
                font.pixelSize: Style.body
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: choice.checked
                text: "\u2713"
                color: Style.accent
                font.pixelSize: Style.body
                font.weight: Font.DemiBold
            }
        }
        background: Rectangle { color: choice.pressed ? Style.alertPressed : "transparent" }
    }

    contentItem: ColumnLayout {
        spacing: 0

        Label {
            objectName: "promptTitle"
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.bold: true
            font.pixelSize: Style.headline
            color: Style.label
            text: root.mode === "prompt" ? qsTr("\u201cLumora\u201d Would Like to Add to your Photos") : qsTr("Lumora")
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.bottomMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: Style.footnote
            color: Style.label
            text: root.mode === "prompt"
                  ? qsTr("Lumora saves your theme\u2019s icons to your photo library, so that you can use them for your home screen.")
                  : (root.restricted ? qsTr("Photos access is restricted on this device.") : qsTr("Allow Photos Access"))
        }

        // The settings page: the one switch the system offers for add-only access.
        ColumnLayout {
            visible: root.mode === "settings" && !root.restricted
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            spacing: 4
            AccessChoice {
                objectName: "accessNone"
                text: qsTr("None")
                checked: !root.allowed
                onClicked: Photos.changeAccessInSettings(false)
            }
            AccessChoice {
                objectName: "accessAddOnly"
                text: qsTr("Add Photos Only")
                checked: root.allowed
                onClicked: Photos.changeAccessInSettings(true)
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Style.separator }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            PromptButton {
                objectName: "dontAllowButton"
                visible: root.mode === "prompt"
                Layout.preferredWidth: 1
                text: qsTr("Don\u2019t Allow")
                onClicked: root.answer(false)
            }
            Rectangle { visible: root.mode === "prompt"; implicitWidth: 1; Layout.fillHeight: true; color: Style.separator }
            PromptButton {
                objectName: "allowButton"
                visible: root.mode === "prompt"
                Layout.preferredWidth: 1
                font.bold: true
                text: qsTr("Allow")
                onClicked: root.answer(true)
            }
            PromptButton {
                objectName: "doneButton"
                visible: root.mode === "settings"
                font.bold: true
                text: qsTr("Done")
                onClicked: root.close()
            }
        }
    }
}
