import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Guide
import Lumora.Shell

// The theme preview: the view counter and its enjoyment prompt, the prompt's answers,
// and "Next" with and without apps.
TestCase {
    id: testCase
    name: "ThemePreview"
    when: windowShown
    // Screens made here are parented to the test case, so it must be shown.
    visible: true
    width: 393
    height: 852

    readonly property var sampleTheme: Fixture.theme({ id: "00000000-0000-4000-8000-0000000000aa", title: "Ocean",
                                         iconColor: "FFFFFF", backgroundColor: "2F6FED", imageName: "",
                                         backgroundImage: false, isCustomTheme: false })

    ScreenRegistry {}

    Component {
        id: stack
        NavigationStack {
            width: 393
            height: 852
            navigation: Navigation
            initialItem: Item {}
        }
    }
    Component {
        id: preview
        DetailedThemeView {
            width: 393
            height: 852
            theme: testCase.sampleTheme // qmllint disable unqualified
        }
    }

    function init() {
        Preferences.timesViewedThemes = 0
        Preferences.shareAnalytics = true
        Fixture.setDevice("phone", 26)
        Fixture.setApps(3)
        Fixture.setMailAvailable(true)
        Fixture.clearRecords()
    }

    function signalsNamed(name) {
        return Array.from(Fixture.sentSignals()).filter(s => s.name === name)
    }

    function test_promptOnThirdTwentiethSeventieth_data() {
        const views = [1, 2, 3, 4, 20, 21, 70, 71]
        return Array.from(views).map(n => ({ tag: "view " + n, view: n, prompt: [3, 20, 70].includes(n) }))
    }

    function test_promptOnThirdTwentiethSeventieth(data) {
        Preferences.timesViewedThemes = data.view - 1
        const view = createTemporaryObject(preview, testCase)
        tryCompare(Preferences, "timesViewedThemes", data.view)
        compare(view.showingAlert, data.prompt)
        compare(findChild(view, "enjoymentAlert").opened || findChild(view, "enjoymentAlert").visible, data.prompt)
    }

    // Coming back from the guide is another appearance.
    function test_everyAppearanceCounts() {
        const nav = createTemporaryObject(stack, testCase)
        Navigation.pushThemeDetail(testCase.sampleTheme)
        tryCompare(Preferences, "timesViewedThemes", 1)
        const page = nav.currentItem
        compare(page.objectName, "DetailedThemeView")
        mouseClick(findChild(page, "nextButton"))
        tryCompare(nav, "busy", false)
        compare(nav.currentItem.objectName, "SaveShortcutView")
        // No customApp given: the guide gets a blank placeholder app.
        compare(nav.currentItem.customApp.appName, "")
        compare(nav.currentItem.customApp.iconName, "")
        compare(nav.currentItem.customApp.isSystemIcon, true)
        verify(nav.currentItem.customApp.id.length > 0)
        nav.goBack()
        tryCompare(nav, "busy", false)
        tryCompare(Preferences, "timesViewedThemes", 2)
        Navigation.popToRoot()
    }

    function test_answers_data() {
        return [
            { tag: "no, sharing", share: true, answer: "No :(", result: "NotEnjoying" },
            { tag: "yes, sharing", share: true, answer: "Yes :)", result: "Enjoying" },
            { tag: "no, not sharing", share: false, answer: "No :(", result: "" },
            { tag: "yes, not sharing", share: false, answer: "Yes :)", result: "" },
        ]
    }

    function test_answers(data) {
        Preferences.shareAnalytics = data.share
        Preferences.timesViewedThemes = 2
        const view = createTemporaryObject(preview, testCase)
        const alert = findChild(view, "enjoymentAlert")
        tryCompare(alert, "opened", true)
        compare(alert.title, "Are you enjoying Lumora?")
        compare(alert.message, "")
        compare(alert.buttons.map(b => b.text), ["No :(", "Yes :)"])
        const reviews = Fixture.reviewRequests()
        mouseClick(findChild(alert.contentItem, "alertButton:" + data.answer))
        tryCompare(alert, "visible", false)
        const sent = signalsNamed("AskForFeedback")
        if (data.result.length > 0) {
            compare(sent.length, 1)
            compare(sent[0].parameters.feedbackResult, data.result)
        } else {
            compare(sent.length, 0)
        }
        // The answer acts whatever the analytics setting says.
        compare(view.showingNegativeFeedback, data.answer === "No :(")
        compare(Fixture.reviewRequests() - reviews, data.answer === "Yes :)" && Qt.application.state === Qt.ApplicationActive ? 1 : 0)
    }

    function test_feedbackMail_data() {
        return [ { tag: "mail", mail: true }, { tag: "no mail account", mail: false } ]
    }

    function test_feedbackMail(data) {
        Fixture.setMailAvailable(data.mail)
        const view = createTemporaryObject(preview, testCase)
        view.showingNegativeFeedback = true
        const alert = findChild(view, "negativeFeedbackAlert")
        tryCompare(alert, "opened", true)
        compare(alert.title, "I'm sorry to hear that! Can you spare a minute to let me know how I can improve the app?")
        compare(alert.buttons.map(b => b.text), ["No", "Yes"])
        const opened = Fixture.openedUrls().length
        mouseClick(findChild(alert.contentItem, "alertButton:Yes"))
        tryCompare(alert, "visible", false)
        const urls = Fixture.openedUrls().slice(opened)
        if (data.mail) {
            compare(urls.length, 1)
            verify(urls[0].startsWith("mailto:"), urls[0])
            verify(decodeURIComponent(urls[0]).indexOf("subject=Lumora Feedback") >= 0, urls[0])
        } else {
            compare(urls.length, 0)
        }
        compare(view.showingNegativeFeedback, false)
    }

    // Without apps "Next" is a gray bar that goes nowhere; an app added while the
    // screen is shown makes it the link.
    function test_nextNeedsApps() {
        Fixture.setApps(0)
        const nav = createTemporaryObject(stack, testCase)
        Navigation.pushThemeDetail(testCase.sampleTheme)
        tryCompare(nav, "busy", false)
        const page = nav.currentItem
        const inert = findChild(page, "inertNextButton")
        verify(inert.visible)
        compare(inert.text, "Next")
        compare(String(inert.color), String(Style.gray))
        verify(!findChild(page, "nextButton").visible)
        mouseClick(inert)
        compare(nav.currentItem, page)
        Fixture.setApps(1)
        verify(!inert.visible)
        const next = findChild(page, "nextButton")
        verify(next.visible)
        mouseClick(next)
        tryCompare(nav, "busy", false)
        compare(nav.currentItem.objectName, "SaveShortcutView")
        Navigation.popToRoot()
    }

    // Glass from version 26: a 300 × 55 capsule; before it the bar, 10 points up.
    function test_nextStyle_data() {
        return [ { tag: "26", os: 26, glass: true }, { tag: "18.3", os: 18.3, glass: false } ]
    }

    function test_nextStyle(data) {
        Fixture.setDevice("phone", data.os)
        const view = createTemporaryObject(preview, testCase)
        const next = findChild(view, "nextButton")
        compare(next.glass, data.glass)
        if (data.glass) {
            compare(next.width, 300)
            compare(next.height, 55)
        } else {
            compare(next.barBottomMargin, 10)
            compare(next.width, view.width - 32)
        }
    }

    function test_title() {
        const view = createTemporaryObject(preview, testCase)
        compare(view.title, "Preview")
        compare(view.largeTitle, false)
    }
}
