import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// The screens in German, and laid out right to left in Arabic, as start-up sets the
// language: the back control, the large title and a row's chevron change sides and
// the chevrons point the other way.
AppTestCase {
    id: testCase
    name: "Languages"
    visible: true
    width: 393
    height: 852
    // As the window has it.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    SignalSpy { id: refusedSpy; target: ThemeFiles; signalName: "refused" }

    function cleanup() {
        Fixture.setLocale("en_US")
        Fixture.setDevice("phone", 26)
        Navigation.popToRoot()
        stack.pop(null, StackView.Immediate)
    }

    // The large title the screen shows (a scrolling screen has its own over the content).
    function shownTitle(item) {
        if (item.objectName === "largeTitle" && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = shownTitle(item.children[i])
            if (found)
                return found
        }
        return null
    }
    function centreX(item) { return item.mapToItem(testCase, item.width / 2, 0).x }

    function test_german() {
        verify(Fixture.setLocale("de_DE"), "the German translation loads")
        const settings = open("SettingsView")
        waitForScreenAtRest("SettingsView")
        compare(settings.title, "Einstellungen")
        compare(findChild(settings, "largeTitle").text, "Einstellungen")
        // Texts made in C++ too.
        compare(Fixture.pictureRefusal(), "Nur PNG- und JPEG-Bilder können importiert werden.")
        // And why a theme file is refused, which the file's reader words.
        refusedSpy.clear()
        verify(!ThemeFiles.open(Qt.resolvedUrl("data/logo.png")))
        compare(refusedSpy.count, 1)
        const reason = refusedSpy.signalArguments[0][1]
        verify(reason.startsWith("Die Datei ist beschädigt oder abgeschnitten: Sie ist kein vollständiges ZIP-Archiv"), reason)
        // The desktop apply's summary, in the plural form its count needs.
        compare(Fixture.desktopApplySummary(1, "GNOME"),
                "1 App mit „Lumora – Sample“ auf GNOME gestaltet.\n"
                + "Nicht gestaltet, no icon: Notes und Maps\nNicht gestaltet, not installed: Phone")
        compare(Fixture.desktopApplySummary(3, ""),
                "3 Apps mit „Lumora – Sample“ gestaltet.\nNicht gestaltet, no icon: Notes und Maps\n"
                + "Nicht gestaltet, not installed: Phone")
        const size = open("IconSizeView")
        waitForScreenAtRest("IconSizeView")
        compare(size.title, "Symbolgröße")
        // Back to English on the screen as it is; English has only its plural forms.
        Fixture.setLocale("en_US")
        tryCompare(size, "title", "Symbol Size")
        compare(Fixture.desktopApplySummary(1, ""), "1 app themed with \"Lumora – Sample\".\n"
                + "Not themed, no icon: Notes and Maps\nNot themed, not installed: Phone")
        compare(Fixture.desktopApplySummary(2, "GNOME"),
                "2 apps themed with \"Lumora – Sample\" on GNOME.\n"
                + "Not themed, no icon: Notes and Maps\nNot themed, not installed: Phone")
    }

    function test_rightToLeft_data() {
        return [{ tag: "left to right", locale: "en_US", mirrored: false },
                { tag: "Arabic", locale: "ar_EG", mirrored: true }]
    }
    function test_rightToLeft(data) {
        Fixture.setLocale(data.locale)
        compare(Application.layoutDirection === Qt.RightToLeft, data.mirrored)
        for (const name of ["SettingsView", "AboutView", "IconSizeView"]) {
            const page = open(name)
            waitForScreenAtRest(name)
            const back = findChild(page, "backControl")
            verify(onScreen(back), name)
            compare(centreX(back) > testCase.width / 2, data.mirrored, name + ": back control at " + centreX(back))
            // The chevron points the way back: away from the screen's middle.
            compare(findChild(back, "backChevron").name, data.mirrored ? "chevron.right" : "chevron.left", name)
            const title = shownTitle(page)
            if (title) {
                // Where its text starts, not the item (as wide as the screen).
                const textX = title.mapToItem(testCase, title.leftPadding, 0).x
                        + (title.effectiveHorizontalAlignment === Text.AlignRight ? title.width - title.leftPadding - title.rightPadding - title.contentWidth : 0)
                compare(textX + title.contentWidth / 2 > testCase.width / 2, data.mirrored, name + ": title at " + textX)
            }
        }
        // A row's disclosure chevron sits at the trailing edge and points on, away from the label.
        const settings = open("SettingsView")
        waitForScreenAtRest("SettingsView")
        const chevron = findChild(settings, "disclosureChevron")
        verify(chevron, "a settings row with a chevron")
        compare(centreX(chevron) > testCase.width / 2, !data.mirrored, "chevron at " + centreX(chevron))
        compare(chevron.text, data.mirrored ? "\u2039" : "\u203A")
        // Its room is kept on its side, so a row's label lines up with one that has no chevron.
        const row = chevron.parent.parent
        compare(data.mirrored ? row.leftPadding > row.rightPadding : row.rightPadding > row.leftPadding, true,
                "padding " + row.leftPadding + " / " + row.rightPadding)
        // The outside-link arrow sits there too and points out on the reading way.
        const arrow = findAll(settings, c => c.objectName === "outsideLinkArrow" && c.visible)[0]
        verify(arrow && arrow.visible, "a settings row with the outside-link arrow")
        compare(centreX(arrow) > testCase.width / 2, !data.mirrored, "arrow at " + centreX(arrow))
        compare(arrow.name, data.mirrored ? "arrow.up.left.square" : "arrow.up.right.square")
    }

    // The install guide's inline title is centred on the window, as the platform puts
    // it, beside a back control of any width; a title that would run into it is
    // shortened with an ellipsis rather than pushed off centre.
    function test_guideTitleCentred_data() {
        return [{ tag: "English, 18", locale: "en_US", os: 18, shortened: false },
                { tag: "English, 26", locale: "en_US", os: 26, shortened: false },
                { tag: "German, 18", locale: "de_DE", os: 18, shortened: true },
                { tag: "German, 26", locale: "de_DE", os: 26, shortened: false }]
    }
    function test_guideTitleCentred(data) {
        Fixture.setDevice("phone", data.os)
        Fixture.setLocale(data.locale)
        const guide = open("SaveShortcutView", {
            theme: Fixture.theme({ title: "Sample", iconColor: "FFFFFF", backgroundColor: "2F6FED" }),
            customApp: { id: "00000000-0000-4000-8000-000000000002", iconName: "", appName: "", isSystemIcon: true } })
        waitForScreenAtRest("SaveShortcutView")
        const title = findChild(guide, "inlineTitle")
        const back = findChild(guide, "backControl")
        verify(onScreen(title) && onScreen(back))
        compare(title.text, data.locale === "de_DE" ? "So installierst du das Theme" : "How to Install Theme")
        verify(Math.abs(centreX(title) - testCase.width / 2) <= 1, "title centred at " + centreX(title))
        const backRight = back.mapToItem(testCase, back.width, 0).x
        const titleLeft = title.mapToItem(testCase, 0, 0).x
        verify(titleLeft >= backRight, "title from " + titleLeft + ", back control to " + backRight)
        compare(title.truncated, data.shortened)
        verify(title.width > 0)
    }
}
