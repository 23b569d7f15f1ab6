import QtQuick
import QtQuick.Controls
import Lumora.Common
import Lumora.Previews

// "Preview": the theme on the user's own apps, over their wallpaper, with "Next" to the
// install guide. Every appearance counts a theme view; the 3rd, 20th and 70th ask
// whether the user enjoys the app.
ScreenPage {
    id: root

    objectName: "DetailedThemeView"
    title: qsTr("Preview")

    property var customApp: null
    required property theme theme
    property bool showingAlert: false
    property bool showingNegativeFeedback: false
    property bool isShowingMailView: false
    property var result: null

    readonly property bool hasApps: JsonLists.appList.count > 0
    readonly property var promptCounts: [3, 20, 70]
    readonly property string supportAddress: Addresses.supportMail

    function freshId() {
        return "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".replace(/[xy]/g, c => {
            const r = Math.floor(Math.random() * 16)
            return (c === "x" ? r : (r & 0x3) | 0x8).toString(16)
        })
    }

    // The app handed to the guide: ours, or a blank placeholder.
    function guideApp() {
        if (root.customApp)
            return root.customApp
        return { id: root.freshId(), iconName: "", appName: "", isSystemIcon: true, isExtraLarge: false }
    }

    function countView() {
        Preferences.incrementTimesViewedThemes()
        if (root.promptCounts.includes(Preferences.timesViewedThemes))
            root.showingAlert = !root.showingAlert
    }

    function openGuide() {
        if (root.hasApps)
            Router.push("SaveShortcutView", { theme: root.theme, customApp: root.guideApp() })
    }

    onAppeared: root.countView()

    largeTitle: false
    trailingItems: [
        RemixLink {
            visible: appListView.showsRemix
            theme: root.theme
        },
        ShareThemeButton { theme: root.theme }
    ]

    AppListView {
        id: appListView
        anchors.fill: parent
        theme: root.theme
        themePreview: true
        showMockup: true
    }

    // "Next", over the bottom of the preview: a link to the guide once there are apps,
    // a gray bar that does nothing before.
    ProminentBarButton {
        id: nextButton
        objectName: "nextButton"
        visible: root.hasApps
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: glass ? 300 : parent.width - 2 * Style.margin
        glassWidth: 300
        glassHeight: 55
        barBottomMargin: 10
        text: qsTr("Next")
        onClicked: root.openGuide()
    }
    RoundedBarButton {
        objectName: "inertNextButton"
        visible: !root.hasApps
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Style.margin
        anchors.rightMargin: Style.margin
        anchors.bottomMargin: 10
        text: qsTr("Next")
        color: Style.gray
    }

    Alert {
        id: enjoymentAlert
        objectName: "enjoymentAlert"
        title: qsTr("Are you enjoying Lumora?")
        buttons: [
            { text: qsTr("No :("), role: "", action: () => {
                Signals.sendSignal("AskForFeedback", { feedbackResult: "NotEnjoying" })
                root.showingNegativeFeedback = !root.showingNegativeFeedback
            } },
            { text: qsTr("Yes :)"), role: "", action: () => {
                // Only a window in the foreground gets the review prompt.
                if (Qt.application.state === Qt.ApplicationActive)
                    Links.requestReview()
                Signals.sendSignal("AskForFeedback", { feedbackResult: "Enjoying" })
            } }
        ]
        onClosed: root.showingAlert = false
    }

    Alert {
        id: negativeFeedbackAlert
        objectName: "negativeFeedbackAlert"
        title: qsTr("I'm sorry to hear that! Can you spare a minute to let me know how I can improve the app?")
        buttons: [
            { text: qsTr("No"), role: "cancel", action: null },
            { text: qsTr("Yes"), role: "", action: () => {
                if (Links.canSendMail())
                    root.isShowingMailView = !root.isShowingMailView
            } }
        ]
        onClosed: root.showingNegativeFeedback = false
    }

    onShowingAlertChanged: showingAlert ? enjoymentAlert.open() : enjoymentAlert.close()
    onShowingNegativeFeedbackChanged: showingNegativeFeedback ? negativeFeedbackAlert.open() : negativeFeedbackAlert.close()
    // The feedback mail: composed for the user with our subject and address.
    onIsShowingMailViewChanged: {
        if (!isShowingMailView)
            return
        root.result = Links.composeMail([root.supportAddress], qsTr("Lumora Feedback")) ? "sent" : "failed"
        root.isShowingMailView = false
    }
}
