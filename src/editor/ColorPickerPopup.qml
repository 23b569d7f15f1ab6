pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Dialogs
import Lumora.Common

// The colour picker a colour row opens: a palette of swatches, a hex field that follows
// the colour, and the full picker (hue, saturation and lightness, an eyedropper) for any
// other. It sits at the bottom of the window, clear of the preview it changes, and
// Escape closes it. Colours are opaque (the editor's colours carry no opacity).
Popup {
    id: root

    property string title
    property color current: "white"
    // The user chose `color`; the popup stays open so that several can be tried.
    signal chosen(color color)

    // Greys, then twelve hues in a light, a full and a dark shade.
    readonly property var palette: {
        const out = Style.neutralSwatches.slice()
        for (const shade of [[0.35, 0.9], [0.85, 0.85], [0.85, 0.45]])
            for (let h = 0; h < 12; ++h)
                out.push(Qt.hsva(h / 12, shade[0], shade[1], 1).toString().toUpperCase())
        return out
    }

    function choose(c) {
        const opaque = Qt.rgba(c.r, c.g, c.b, 1)
        root.current = opaque
        hexField.text = ColorCatalog.hex(opaque)
        root.chosen(opaque)
    }

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - Style.margin : 0
    // Above every screen's own floating buttons and the cover it may be shown in.
    z: 10
    width: Math.min(340, (parent ? parent.width : 340) - 32)
    modal: true
    // Keys go to the picker, not to the screen under it; Tab stays inside.
    focus: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: Style.margin
    Overlay.modal: Rectangle { color: Style.dimmer }

    background: Rectangle {
        radius: 14
        color: Style.alertBackground
    }

    contentItem: ColumnLayout {
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Text {
                text: root.title
                color: Style.label
                font.pixelSize: Style.headline
                font.weight: Font.DemiBold
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "currentSwatch"
                width: 28
                height: 28
                radius: 14
                color: root.current
                border.width: 1
                border.color: Style.separator
            }
        }

        Grid {
            id: swatches
            columns: 6
            spacing: 8
            Layout.alignment: Qt.AlignHCenter
            Repeater {
                model: root.palette
                delegate: AbstractButton {
                    id: swatch
                    required property string modelData
                    objectName: "swatch:" + swatch.modelData.replace("#", "")
                    width: 40
                    height: 40
                    focusPolicy: Qt.TabFocus
                    Accessible.name: swatch.modelData
                    background: Rectangle {
                        radius: 20
                        color: swatch.modelData
                        border.width: Qt.colorEqual(root.current, swatch.modelData) ? 3 : 1
                        border.color: Qt.colorEqual(root.current, swatch.modelData) ? Style.accent : Style.separator
                    }
                    onClicked: root.choose(Qt.color(swatch.modelData))
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Style.spacing
            Text {
                text: "#"
                color: Style.secondaryLabel
                font.pixelSize: Style.body
            }
            AppTextField {
                id: hexField
                fill: Style.background
                objectName: "hexField"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                placeholderText: qsTr("Hex colour")
                validator: RegularExpressionValidator { regularExpression: /[0-9A-Fa-f]{0,6}/ }
                inputMethodHints: Qt.ImhNoPredictiveText
                onAccepted: if (hexField.text.length === 6) root.choose(Qt.color("#" + hexField.text))
            }
            SymbolButton {
                objectName: "moreColors"
                symbol: "eyedropper"
                text: qsTr("More Colours")
                onClicked: {
                    fullPicker.selectedColor = root.current
                    fullPicker.open()
                }
            }
        }

        TextButton {
            objectName: "colorDone"
            text: qsTr("Done")
            strong: true
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.close()
        }
    }

    onOpened: hexField.text = ColorCatalog.hex(root.current)

    ColorDialog {
        id: fullPicker
        objectName: "fullColorPicker"
        title: root.title
        onAccepted: root.choose(fullPicker.selectedColor)
    }
}
