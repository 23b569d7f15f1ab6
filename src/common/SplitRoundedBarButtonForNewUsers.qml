import QtQuick
import Lumora.Common
import QtQuick.Controls
import QtQuick.Layouts

// The button that ends the introduction: the main part opens the gallery full-screen,
// the split part opens a new theme in the editor.
Item {
    id: root

    property string text
    property color color: Style.accent
    property string sfsymbol: ""
    property string splitsymbol: "paintbrush.fill"
    property bool isShowingPopup: false
    // The presenter's dismiss action.
    property var dismiss: null

    implicitHeight: 56
    implicitWidth: 300
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6

        ProminentButton {
            id: mainPart
            objectName: "splitMainPart"
            text: root.text
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 44
            tint: root.color
            contentItem: BarLabel {
                text: root.text
                sfsymbol: root.sfsymbol
            }
            onClicked: root.isShowingPopup = true
        }

        ProminentButton {
            id: splitPart
            objectName: "splitEditorLink"
            text: qsTr("Create Your Own Theme")
            Layout.preferredWidth: 56
            Layout.fillHeight: true
            tint: root.color
            // Off while no editor screen is registered.
            enabled: Router.has("CustomThemeView")
            contentItem: Item {
                // Drawn at the size it shows: a small glyph stretched to the button blurred.
                SymbolImage {
                    objectName: "splitSymbol"
                    anchors.centerIn: parent
                    name: root.splitsymbol
                    size: 22
                    color: Style.onTint
                }
            }
            onPressedChanged: if (pressed) Haptics.play("medium")
            onClicked: Router.push("CustomThemeView", {})
        }
    }

    NewUserGalleryCover {
        id: cover
        open: root.isShowingPopup
        onClosed: root.isShowingPopup = false
        onDismissRequested: root.isShowingPopup = false
    }
}
