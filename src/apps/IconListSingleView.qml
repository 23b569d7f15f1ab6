import QtQuick
import QtQuick.Controls
import Lumora.Common

// One icon of the library: tapping it chooses it for the app and closes the library.
AbstractButton {
    id: root

    required property string iconName
    required property string displayName
    required property bool isSystemIcon
    required property IconSelection selection

    objectName: "icon:" + root.iconName
    implicitWidth: 30
    implicitHeight: 30 + 2 * 10
    focusPolicy: Qt.TabFocus
    Accessible.name: root.displayName

    contentItem: Item {
        SymbolImage {
            anchors.centerIn: parent
            name: root.iconName
            isSystemIcon: root.isSystemIcon
            size: 30
            color: Style.accent
            opacity: root.pressed ? 0.4 : 1
        }
    }

    onClicked: {
        root.selection.selectedIcon = root.iconName
        root.selection.isSystemIconSelected = root.isSystemIcon
        if (Preferences.shareAnalytics)
            Signals.sendSignal("IconSelected", { iconName: root.iconName })
        Router.back()
    }
}
