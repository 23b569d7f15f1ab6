import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// About: the version (and "Unknown" without one), "Contact" only with a mail program,
// the links and the documents that read offline. The promotion on My Themes: its three
// answers, never offered again after one, and offered again after a swipe away.
AppTestCase {
    id: testCase
    name: "About"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    function init() {
        Fixture.setDevice("phone", 26)
        Fixture.setOpenableSchemes(["https", "mailto", "appstream"])
        Preferences.shareAnalytics = true
        Fixture.clearFavorites()
        Fixture.clearRecords()
    }
    Component {
        id: blank
        Item {}
    }
    function cleanup() {
        Navigation.popToRoot()
        // No My Themes left below to offer the promotion over the next test.
        stack.replace(null, blank, {}, StackView.Immediate)
    }
    function openAbout(properties) {
        const page = open("AboutView", properties ?? {})
        return waitForScreenAtRest("AboutView")
    }

    function test_version_data() {
        return [
            { tag: "from the build", given: undefined },
            { tag: "missing", given: "", shown: "Version Unknown" },
            { tag: "given", given: "2.4", shown: "Version 2.4" },
        ]
    }
    function test_version(data) {
        const page = openAbout(data.given === undefined ? {} : { appVersion: data.given })
        const version = findChild(page, "versionText")
        verify(onScreen(version))
        if (data.given === undefined) {
            // The build writes the project's version; it is never left out.
            verify(AppInfo.shortVersionString !== "")
            compare(version.text, "Version " + AppInfo.shortVersionString)
        } else {
            compare(version.text, data.shown)
        }
        verify(onScreen(findChild(page, "studioLogo")))
        compare(findChild(page, "byline").text, "by Kestrine Studio")
    }

    // Without a mail program "Contact" is not there; with one it opens a mail to support.
    function test_contact_data() {
        return [
            { tag: "mail program", mail: true },
            { tag: "no mail program", mail: false },
        ]
    }
    function test_contact(data) {
        Fixture.setMailAvailable(data.mail)
        const page = openAbout()
        const contact = findChild(page, "contactRow")
        compare(onScreen(contact), data.mail)
        verify(onScreen(findChild(page, "requestSymbolRow")))
        if (!data.mail)
            return
        click(contact)
        const urls = Fixture.openedUrls()
        compare(urls.length, 1)
        // As QUrl shows it: the subject decoded.
        compare(urls[0], "mailto:" + Addresses.supportMail + "?subject=Lumora Support")
        compare(page.result, "sent")
        compare(Fixture.sentSignals(), [])
    }

    function test_links_data() {
        return [
            { tag: "other app's card", row: "vireoCard", url: () => Addresses.vireoStorePage,
              signals: [{ name: "VireoCardTapped", parameters: { location: "AboutView" } }] },
            { tag: "request a symbol", row: "requestSymbolRow", url: () => Addresses.symbolRequestForm, signals: [] },
        ]
    }
    function test_links(data) {
        const page = openAbout()
        click(findChild(page, data.row))
        compare(Fixture.openedUrls(), [data.url()])
        compare(Fixture.sentSignals(), data.signals)
    }

    function test_cardWithoutSharing() {
        Preferences.shareAnalytics = false
        const page = openAbout()
        click(findChild(page, "vireoCard"))
        compare(Fixture.openedUrls(), [Addresses.vireoStorePage])
        compare(Fixture.sentSignals(), [])
    }

    // The legal documents ship with the app: they open in its reader, with no browser.
    function test_documents_data() {
        return [
            { tag: "privacy policy", row: "privacyPolicyRow", heading: "# Privacy Policy" },
            { tag: "terms of use", row: "termsRow", heading: "# Terms of Use" },
            { tag: "acknowledgements", row: "acknowledgementsRow", heading: "# Acknowledgements",
              names: ["Phosphor Icons", "MIT License", "Inter", "SIL Open Font License", "Simple Icons",
                      "CC0 1.0 Universal", "trademark"] },
        ]
    }
    function test_documents(data) {
        Fixture.setOpenableSchemes([])
        const page = openAbout()
        const row = scrollIntoView(findChild(page, "formScroller"), findChild(page, data.row))
        verify(onScreen(findChild(row, "outsideLinkArrow")))
        click(row)
        const viewer = findChild(page, "legalViewer")
        let text = null
        tryVerify(() => viewer.shown && (text = findChild(viewer.shown, "documentText")) !== null
                        && Math.abs(viewer.shown.mapToItem(null, 0, 0).y) < 1 && whollyOnScreen(findChild(viewer.shown, "documentClose")),
                  5000, "the reader is up")
        verify(text.text.startsWith(data.heading), text.text.slice(0, 30))
        for (const name of data.names ?? [])
            verify(text.text.includes(name), "names " + name)
        compare(Fixture.openedUrls(), [])
        click(findChild(viewer.shown, "documentClose"))
        tryVerify(() => viewer.shown === null, 3000, "the reader is gone")
        verify(onScreen(row))
    }

    // --- The promotion on My Themes ---

    function openMyThemes() {
        const page = stack.replace(null, Router.component("MyThemesGalleryView"), {}, StackView.Immediate)
        verify(page)
        return page
    }
    function prepareSecondStart() {
        JsonLists.recordInstalledTheme(Catalog.model("SolidThemes").toList()[0])
        Preferences.appLaunchCount = 2
        Preferences.hasShownVireoPromotion = false
        Fixture.clearRecords()
    }
    // The sheet's content once it has slid into place.
    function waitForSheet(page) {
        let sheet = null
        const cover = findChild(page, "promotionCover")
        tryVerify(() => {
            sheet = cover.shown
            return sheet !== null && whollyOnScreen(findChild(sheet, "promotionNotNow"))
                   && Math.abs(sheet.mapToItem(null, 0, 0).y - 12) < 1
        }, 5000, "the promotion is up")
        return sheet
    }
    function waitForNoSheet(page) {
        const cover = findChild(page, "promotionCover")
        tryVerify(() => cover.shown === null, 5000, "the promotion is gone")
    }

    function test_answers_data() {
        const rows = [
            { button: "promotionDownload", signal: "VireoPromotionDownloadTapped", opens: true },
            { button: "promotionNotNow", signal: "VireoPromotionDismissed", opens: false },
            { button: "promotionClose", signal: "VireoPromotionClosed", opens: false },
        ]
        const out = []
        for (const r of rows)
            for (const share of [true, false])
                out.push(Object.assign({ tag: r.signal + (share ? "" : ", not sharing"), share: share }, r))
        return out
    }
    function test_answers(data) {
        prepareSecondStart()
        Preferences.shareAnalytics = data.share
        const page = openMyThemes()
        const sheet = waitForSheet(page)
        verify(onScreen(findChild(sheet, "promotionCard")))
        verify(onScreen(findChild(sheet, "promotionAppIcon")))
        click(findChild(sheet, data.button))
        waitForNoSheet(page)
        verify(!page.showVireoPromotion)
        verify(Preferences.hasShownVireoPromotion)
        compare(Fixture.sentSignals().map(s => s.name), data.share ? [data.signal, "VireoPromotionShown"] : [])
        compare(Fixture.openedUrls(), data.opens ? [Addresses.vireoStorePage] : [])

        // Answered once, never offered again.
        const again = openMyThemes()
        wait(50)
        verify(!again.showVireoPromotion)
        verify(findChild(again, "promotionCover").shown === null)
    }

    // Swiping the sheet away answers nothing: it comes back when My Themes shows again.
    function test_swipeAway() {
        prepareSecondStart()
        const page = openMyThemes()
        const sheet = waitForSheet(page)
        const start = sheet.mapToItem(testCase, sheet.width / 2, 30)
        mousePress(testCase, start.x, start.y)
        for (let step = 1; step <= 12; ++step)
            mouseMove(testCase, start.x, start.y + step * 30)
        mouseRelease(testCase, start.x, start.y + 360)
        waitForNoSheet(page)
        verify(!page.showVireoPromotion)
        verify(!Preferences.hasShownVireoPromotion)
        compare(Fixture.sentSignals(), [])

        // Away to the settings and back: My Themes shows again, and so does the offer.
        click(findChild(page, "settingsLink"))
        const settings = waitForScreenAtRest("SettingsView")
        click(findChild(settings, "backControl"))
        waitForScreenAtRest("MyThemesGalleryView")
        waitForSheet(page)
        verify(page.showVireoPromotion)
    }
}
