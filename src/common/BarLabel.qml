import QtQuick
import Lumora.Common
import QtQuick.Layouts

// The row inside a bar button: an optional 25-point white symbol, then the white
// headline text with the default margin, centred between flexible spacers. A compact row
// (a 22-point symbol close to the text, no margin) fits a longer text on a 300-point bar.
Item {
    id: root

    property string text
    property string sfsymbol: ""
    property bool compact: false
    readonly property bool hasSymbol: root.sfsymbol.length > 0

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, 44)
    clip: true

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width)
        spacing: root.compact ? 5 : Style.spacing

        SymbolImage {
            visible: root.hasSymbol
            name: root.sfsymbol
            size: root.compact ? 22 : 25
            color: "white"
            Layout.preferredWidth: size
            Layout.preferredHeight: size
        }
        Text {
            objectName: "barText"
            text: root.text
            color: "white"
            font.pixelSize: Style.headline
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            padding: root.compact ? 0 : Style.margin
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
