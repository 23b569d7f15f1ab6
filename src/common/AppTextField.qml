import QtQuick
import QtQuick.Controls
import Lumora.Common

// The app's filled text field: a rounded grey field with an optional leading symbol and,
// while it holds text, a clear control at the trailing edge.
TextField {
    id: root

    // A symbol before the text ("magnifyingglass" for a search); none when empty.
    property string symbol
    property bool clearable: true
    // The field's own surface: the page's field colour, or another where it sits on one.
    property color fill: Style.fieldBackground
    // The user emptied the field with the clear control.
    signal cleared()

    readonly property real symbolRoom: root.symbol.length > 0 ? 28 : 0
    readonly property bool clearShown: root.clearable && root.text.length > 0 && !root.readOnly

    leftPadding: 10 + root.symbolRoom + root.leftInset
    rightPadding: (root.clearShown ? 32 : 10) + root.rightInset
    topPadding: 8 + root.topInset
    bottomPadding: 8 + root.bottomInset
    font.pixelSize: Style.body
    color: Style.textColor
    placeholderTextColor: Style.placeholder
    selectionColor: Style.accent
    selectedTextColor: Style.onTint
    Accessible.name: root.placeholderText

    background: Rectangle {
        implicitHeight: 36
        radius: 10
        color: root.fill
    }

    SymbolImage {
        objectName: "fieldSymbol"
        visible: root.symbol.length > 0
        x: root.leftInset + 10
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        size: 17
        color: Style.placeholder
    }

    // A small light grey circled cross, its glyph kept off the field's end; the button
    // around it is larger than the glyph so that it is easy to hit.
    AbstractButton {
        id: clear
        objectName: "clearText"
        visible: root.clearShown
        x: root.width - root.rightInset - width
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        padding: 0
        focusPolicy: Qt.NoFocus
        Accessible.name: qsTr("Clear text")
        contentItem: Item {
            SymbolImage {
                objectName: "clearGlyph"
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width - width - 8
                name: "xmark.circle.fill"
                size: 15
                color: Style.tertiaryLabel
                opacity: clear.pressed ? 0.5 : 1
            }
        }
        onClicked: {
            root.clear()
            root.forceActiveFocus()
            root.textEdited()
            root.cleared()
        }
    }
}
