import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// A form row with a continuous slider between two symbols.
EditorRow {
    id: root

    property string leadingSymbol
    property string trailingSymbol
    property alias from: slider.from
    property alias to: slider.to
    property alias value: slider.value
    property alias slider: slider
    // The user moved the slider to `value`; the drag ends with `released`.
    signal moved(real value)
    signal released()

    SymbolImage {
        name: root.leadingSymbol
        size: 18
        color: Style.secondaryLabel
    }
    AppSlider {
        id: slider
        objectName: root.objectName + "Slider"
        Accessible.name: root.label
        Layout.preferredWidth: 135
        onMoved: root.moved(slider.value)
        onPressedChanged: if (!slider.pressed) root.released()
    }
    SymbolImage {
        name: root.trailingSymbol
        size: 18
        color: Style.secondaryLabel
    }
}
