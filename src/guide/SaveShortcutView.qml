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

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical: AppScrollBar {
            parent: scroll
            x: scroll.width - width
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
            // Lets the last step scroll clear of the save button.
            Item {
                objectName: "guideEndSpacer"
                Layout.fillWidth: true
                implicitHeight: 90 + applyButton.height + Style.spacing
            }
        }
    }

    // Our stand-in for the system's photo access prompt and settings page.
    PhotoAccessPrompt {
        objectName: "photoAccessPrompt"
    }

    ApplyToDesktopButton {
        id: applyButton
        anchors.bottom: saveButton.top
        anchors.bottomMargin: Style.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Style.margin
        theme: root.theme
    }

    SaveImagesButton {
        id: saveButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        width: Device.usesGlass ? implicitWidth : parent.width - 2 * Style.margin
        theme: root.theme
    }
}
