import QtQuick
import Lumora.Common
import QtQuick.Layouts

// The row inside a bar button: an optional 25-point white symbol, then the white
// headline text, centred between flexible spacers.
Item {
    id: root

    property string text
    property string sfsymbol: ""
    readonly property bool hasSymbol: root.sfsymbol.length > 0

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, 44)
    clip: true

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width)
        spacing: Style.spacing

        SymbolImage {
            visible: root.hasSymbol
            name: root.sfsymbol
            size: 25
            color: "white"
            Layout.preferredWidth: 25
            Layout.preferredHeight: 25
        }
        Text {
            text: root.text
            color: "white"
            font.pixelSize: Style.headline
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            padding: Style.margin
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
