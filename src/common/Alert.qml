pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// A system-style alert: a title, an optional message, optional details below it and a
// row of buttons. Each button is { text, role ("cancel", "destructive" or ""), action,
// keepsOpen, isDefault }; a button closes the alert first, then runs its action, unless it keepsOpen
// (an action whose outcome the alert itself shows). Screens keep a flag and open/close
// it from there.
Popup {
    id: root

    property string title
    property string message
    property var buttons: []
    // Items shown in a column between the message and the buttons, as wide as the text.
    property alias details: detailsColumn.data

    // Which button was tapped last (for tests and the screenshot tool).
    signal buttonTapped(string text)

    function tap(text) {
        const button = root.buttons.find(b => b.text === text)
        if (!button)
            return false
        if (!button.keepsOpen)
            root.close()
        root.buttonTapped(text)
        if (button.action)
            button.action()
        return true
    }
    // The button Return answers with: the one that has keyboard focus, else the one marked
    // isDefault, else the first that neither cancels nor destroys, else the cancel button.
    // Escape answers with the cancel button, or with the only one.
    function defaultButton() {
        const b = root.buttons
        return b.find(x => x.isDefault === true) ?? b.find(x => x.role !== "cancel" && x.role !== "destructive")
               ?? b.find(x => x.role === "cancel") ?? null
    }
    function escapeButton() {
        const b = root.buttons
        return b.find(x => x.role === "cancel") ?? (b.length === 1 ? b[0] : null)
    }
    // The window's Ctrl+W while the alert is on top: answered as Escape would be, and an
    // alert that has no such answer stays up rather than closing the window behind it.
    function dismiss() {
        const button = root.escapeButton()
        if (button)
            root.tap(button.text)
    }

    // Among the covers, so the window's close key reaches the topmost of them.
    onAboutToShow: Router.coverOpened(root)
    onAboutToHide: Router.coverClosed(root)
    Component.onDestruction: Router.coverClosed(root)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 270
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    // Keys go to the alert, not to the screen under it; Tab stays among its buttons.
    focus: true

    Overlay.modal: Rectangle { color: Style.dimmer }

    background: Rectangle {
        objectName: "alertBackground"
        radius: 14
        color: Style.alertBackground
    }

    contentItem: ColumnLayout {
        spacing: 0

        // Inside the alert, so they work while it blocks the window's own shortcuts.
        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: root.opened
            onActivated: {
                const focused = root.contentItem.Window.activeFocusItem
                const chosen = focused && focused.alertButton ? focused.alertButton : root.defaultButton()
                if (chosen)
                    root.tap(chosen.text)
            }
        }
        Shortcut {
            sequence: "Escape"
            enabled: root.opened && root.escapeButton() !== null
            onActivated: root.tap(root.escapeButton().text)
        }

        Label {
            objectName: "alertTitle"
            Layout.fillWidth: true
            Layout.topMargin: 19
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: root.message.length > 0 ? 2 : 19
            text: root.title
            font.pixelSize: Style.headline
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Style.label
        }
        Label {
            objectName: "alertMessage"
            visible: root.message.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: detailsColumn.visible ? 8 : 19
            text: root.message
            font.pixelSize: Style.footnote
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Style.label
        }
        ColumnLayout {
            id: detailsColumn
            visible: children.length > 0
            spacing: 8
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 19
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Style.separator
        }
        // Two buttons side by side, more stacked, as the system does.
        GridLayout {
            Layout.fillWidth: true
            columns: root.buttons.length === 2 ? 2 : 1
            columnSpacing: 0
            rowSpacing: 0

            Repeater {
                model: root.buttons
                delegate: AbstractButton {
                    id: button
                    required property var modelData
                    required property int index
                    objectName: "alertButton:" + modelData.text
                    // What Return answers with while this button has focus.
                    readonly property var alertButton: modelData
                    text: modelData.text
                    focusPolicy: Qt.TabFocus
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 44
                    onClicked: root.tap(button.modelData.text)
                    contentItem: Label {
                        text: button.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Style.body
                        font.weight: button.modelData.role === "cancel" ? Font.DemiBold : Font.Normal
                        color: button.modelData.role === "destructive" ? Style.destructive : Style.accent
                    }
                    background: Rectangle {
                        color: button.pressed ? Style.alertPressed : "transparent"
                        Rectangle {
                            visible: button.index > 0
                            color: Style.separator
                            width: root.buttons.length === 2 ? 1 : parent.width
                            height: root.buttons.length === 2 ? parent.height : 1
                        }
                    }
                }
            }
        }
    }
}
