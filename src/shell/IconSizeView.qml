import QtQuick
import QtQuick.Controls
import Lumora.Common

// "Symbol Size": a sample icon whose symbol follows the slider live, the slider over the
// allowed range and the percentage rounded down.
ScreenPage {
    id: root
    objectName: "IconSizeView"
    title: qsTr("Symbol Size")
    largeTitle: false

    readonly property real minimum: 75
    readonly property real maximum: 115

    Column {
        anchors.centerIn: parent
        spacing: Style.spacing

        // The renderer scales the symbol by iconSize itself, so 105 is the size at 100%.
        NonThemedPreview {
            objectName: "sampleIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 175
            glyphSize: 105
            iconName: "phone.fill"
            isSystemIcon: true
        }
        Item { width: 1; height: Style.spacing }
        AppSlider {
            id: slider
            objectName: "iconSizeSlider"
            Accessible.name: qsTr("Icon Size")
            anchors.horizontalCenter: parent.horizontalCenter
            width: 275
            from: root.minimum
            to: root.maximum
            stepSize: 0
            value: Preferences.iconSize
            live: true
            onMoved: Preferences.iconSize = slider.value
        }
        Text {
            objectName: "iconSizeLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Math.trunc(Preferences.iconSize) + "%"
            color: Style.label
            font.pixelSize: Style.body
        }
    }
}
