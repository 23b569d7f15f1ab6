import QtQuick
import QtQuick.Controls
import Lumora.Common

// A button of the introduction's bottom bar: a 32-point row with 10 points of margin,
// the symbol before or after the text. Prominent: filled with the accent (a glass capsule
// from version 26); otherwise bordered with an accent wash (plain glass from version 26).
AbstractButton {
    id: root
    Accessible.name: text

    property string symbol
    property bool symbolFirst: false
    property bool prominent: true
    readonly property bool glass: Device.usesGlass
    readonly property color labelColor: root.prominent ? Style.onTint : (root.glass ? Style.label : Style.accent)

    implicitWidth: row.implicitWidth + 2 * 10
    implicitHeight: 32
    padding: 0
    focusPolicy: Qt.TabFocus
    opacity: root.enabled ? 1 : 0.45

    background: Rectangle {
        radius: root.glass ? height / 2 : 8
        color: root.prominent ? Style.accent
                              : (root.glass ? Style.glassFill : Qt.rgba(Style.accent.r, Style.accent.g, Style.accent.b, 0.15))
        opacity: root.pressed ? 0.75 : 1
        border.width: root.glass ? 1 : 0
        border.color: root.prominent ? Style.glassRim : Style.glassStroke
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 5
            layoutDirection: root.symbolFirst ? Qt.LeftToRight : Qt.RightToLeft
            SymbolImage {
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol
                size: Style.subheadline
                color: root.labelColor
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: root.labelColor
                font.pixelSize: Style.body
                font.weight: root.prominent ? Font.DemiBold : Font.Normal
            }
        }
    }
}
