import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// "Restore Original Icons": puts back the icon theme this desktop had before ours and
// removes what we wrote. Shown only while a theme of ours is applied, or while it tells
// what the restore did.
ColumnLayout {
    id: root

    visible: DesktopIcons.applied || DesktopIcons.summary !== ""
    spacing: Style.spacing

    DesktopIconsOutcome {
        objectName: "restoreOutcome"
        Layout.fillWidth: true
    }
    TextButton {
        objectName: "restoreDesktopButton"
        visible: DesktopIcons.applied
        text: DesktopIcons.busy ? qsTr("Restoring Original Icons…") : qsTr("Restore Original Icons")
        tint: Style.destructive
        enabled: !DesktopIcons.busy
        Layout.alignment: Qt.AlignHCenter
        onClicked: DesktopIcons.restore()
    }
}
