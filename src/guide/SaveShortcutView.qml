import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common
import "guidesteps.js" as GuideSteps

// "How to Install Theme": how to build one home-screen bookmark per app with the
// Shortcuts app, with the save button pinned at the bottom.
ScreenPage {
    id: root

    objectName: "SaveShortcutView"
    title: qsTr("How to Install Theme")

    required property var customApp
    required property theme theme

    readonly property var steps: GuideSteps.steps(Device.osVersion, Device.isTablet)

    // Asking early spares the user the prompt at the moment of saving; the answer is
    // the save button's business.
    onAppeared: saveButton.requestAccessIfUndetermined()

    // No display mode of its own: the bar's automatic mode follows the inline preview.
    largeTitle: false
    // The bar takes its background once the steps scroll under it.
    flickable: scroll.contentItem as Flickable

    // The steps scroll in the room above the buttons and are cut at its edge, so no
    // step is ever drawn under them.
    ScrollView {
        id: scroll
        objectName: "guideSteps"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.bottomMargin: Style.spacing
        contentWidth: availableWidth
        clip: true
        ScrollBar.vertical: AppScrollBar {
            id: scrollBar
            parent: scroll
            x: scroll.mirrored ? 0 : scroll.width - width
            y: scroll.topPadding
            height: scroll.availableHeight
        }

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 8

            Repeater {
                model: root.steps
                // Both kinds are built and one shows: a step's kind never changes.
                delegate: Item {
                    id: step
                    required property var modelData
                    required property int index
                    // Steps name only the small ones.
                    readonly property bool small: step.modelData.small === true
                    Layout.fillWidth: true
                    Layout.topMargin: step.small ? 16 : 0
                    Layout.bottomMargin: step.small ? 16 + 15 : 0
                    implicitHeight: step.small ? smallStep.implicitHeight : largeStep.implicitHeight

                    SmallInstruction {
                        id: smallStep
                        objectName: step.small ? "step" + step.index : ""
                        width: step.width
                        visible: step.small
                        text: step.modelData.text
                        sfImageName: step.modelData.symbol
                        sfImageColor: Style.accent
                    }
                    Instruction {
                        id: largeStep
                        objectName: step.small ? "" : "step" + step.index
                        width: step.width
                        visible: !step.small
                        text: step.modelData.text
                        imageName: step.modelData.symbol
                        imageColor: Style.green
                    }
                }
            }
        }
    }

    // Where the steps are cut while more of them lie below: they fade into the page
    // rather than stop at a hard line.
    Rectangle {
        anchors.left: scroll.left
        anchors.right: scroll.right
        anchors.bottom: scroll.bottom
        height: 24
        visible: scrollBar.size < 1 && scrollBar.position + scrollBar.size < 0.999
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Style.background.r, Style.background.g, Style.background.b, 0) }
            GradientStop { position: 1; color: Style.background }
        }
    }

    // Our stand-in for the system's photo access prompt and settings page.
    PhotoAccessPrompt {
        objectName: "photoAccessPrompt"
    }

    // The apply and, at the bottom, the save: the steps end above them.
    ColumnLayout {
        id: footer
        objectName: "guideButtons"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Style.margin
        anchors.rightMargin: Style.margin
        anchors.bottomMargin: 5
        spacing: Style.spacing

        ApplyToDesktopButton {
            id: applyButton
            Layout.fillWidth: true
            // A long outcome leaves the steps most of the page.
            outcomeMaximumHeight: root.height / 3
            theme: root.theme
        }
        SaveImagesButton {
            id: saveButton
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: !Device.usesGlass
            Layout.maximumWidth: footer.width
            theme: root.theme
        }
    }
}
