import QtQuick
import Lumora.Common
import QtQuick.Controls

// The system back control: a chevron, with the previous screen's title before
// system version 26.
AbstractButton {
    id: root
    Accessible.name: text
    property string previousTitle
    padding: 0
    text: qsTr("Back")
    background: null
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    contentItem: Row {
        spacing: 4
        height: 44
        SymbolImage {
            objectName: "backChevron"
            anchors.verticalCenter: parent.verticalCenter
            // Points the way back, which is to the right when the screen is mirrored.
            name: root.LayoutMirroring.enabled ? "chevron.right" : "chevron.left"
            size: 20
            color: Device.usesGlass ? Style.label : Style.accent
        }
        Text {
            visible: !Device.usesGlass
            anchors.verticalCenter: parent.verticalCenter
            text: root.previousTitle.length > 0 && root.previousTitle.length < 14 ? root.previousTitle : qsTr("Back")
            color: Style.accent
            font.pixelSize: Style.body
        }
    }
}
