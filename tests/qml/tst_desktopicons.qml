import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Apps
import Lumora.Shell
import "support"

// A theme on this desktop's own app icons, and back: "Apply to This Desktop" on the
// install guide shows its progress, then what it did (apps themed, which not and why, and
// on this desktop, which we cannot switch, how to choose the theme); "Restore Original
// Icons" shows on the installed theme and in Settings while ours is applied, and takes
// away exactly what the apply wrote.
Item {
    id: page
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    DesktopAppsModel {
        id: desktopApps
        desktop: DesktopIcons
    }

    readonly property var theme: Fixture.theme({ id: "00000000-0000-4000-8000-0000000000ee", title: "Sample", iconColor: "FFFFFF",
                                    backgroundColor: "2F6FED", imageName: "", backgroundImage: false,
                                    isCustomTheme: false })

    AppTestCase {
        id: testCase
        name: "DesktopIcons"

        function initTestCase() {
            Fixture.addDesktopEntry("org.test.Maps.desktop", "Name=Maps\nIcon=test-maps\nCategories=Utility;Maps;")
            Fixture.addDesktopEntry("web.desktop", "Name=Web Browser\nIcon=test-web\nCategories=Network;WebBrowser;")
            Fixture.addDesktopEntry("snap_tool.desktop", "Name=Snap Tool\nExec=snap-tool\nIcon=" + Fixture.dataDir + "/xdg/snap/icon.png")
            Fixture.setApps(1) // one app of the list that stands for no installed app
            tryCompare(desktopApps, "loading", false)
            desktopApps.reload()
            tryCompare(desktopApps, "count", 3)
            for (let i = 0; i < desktopApps.count; ++i)
                desktopApps.setChosen(i, true)
            compare(desktopApps.addChosen(), 3)
        }

        function back() {
            click(findChild(currentScreen(), "backControl"))
            tryCompare(stack, "busy", false)
        }

        function test_applyThenRestore() {
            const plain = Object.assign({}, JsonLists.appList.get(0)).appName
            verify(!DesktopIcons.applied)

            // The guide: the apply beside the save button.
            let screen = open("SaveShortcutView", { theme: page.theme, customApp: null })
            waitForScreenAtRest("SaveShortcutView")
            verify(onScreen(findChild(screen, "saveButton")))
            const apply = findChild(screen, "applyToDesktopButton")
            compare(apply.text, "Apply to This Desktop")
            verify(!onScreen(findChild(screen, "applyOutcome")), "no outcome before the first apply")
            click(apply)
            verify(DesktopIcons.busy)
            verify(!apply.enabled, "one apply at a time")
            compare(apply.text, "Applying to This Desktop…")
            verify(findChild(screen, "applyProgress").visible)
            tryCompare(DesktopIcons, "busy", false, 30000)
            const outcome = findChild(screen, "desktopOutcomeText")
            tryVerify(() => onScreen(outcome))
            const lines = outcome.text.split("\n")
            compare(lines[0], "3 apps themed with \"Lumora – Sample\".")
            compare(lines[1], "Lumora does not know how to switch this desktop's icons. Choose the icon theme "
                    + "\"Lumora – Sample\" in its appearance settings.")
            compare(lines[2], "Not themed, not linked to an app on this desktop: " + plain)
            // Its own room above the buttons: no step, nor the steps' scrolling room, lies
            // under it; a screen reader hears it as an alert with the count as its name.
            const box = findChild(screen, "applyOutcome")
            const boxTop = box.mapToItem(null, 0, 0).y
            const stepsRoom = findChild(screen, "guideSteps")
            const roomBottom = stepsRoom.mapToItem(null, 0, stepsRoom.height).y
            verify(boxTop >= roomBottom, "outcome at " + boxTop + ", steps end at " + roomBottom)
            for (let i = 0; i < screen.steps.length; ++i) {
                const step = findChild(screen, "step" + i)
                const top = Math.max(step.mapToItem(null, 0, 0).y, stepsRoom.mapToItem(null, 0, 0).y)
                const bottom = Math.min(step.mapToItem(null, 0, step.height).y, roomBottom)
                verify(bottom <= top || bottom <= boxTop, "step " + i + " shows under the outcome")
            }
            compare(box.Accessible.role, Accessible.AlertMessage)
            compare(box.Accessible.name, lines[0])
            compare(findChild(screen, "desktopOutcomeHeadline").text, lines[0])
            verify(DesktopIcons.applied)
            const themes = Fixture.desktopIconThemes()
            compare(themes.length, 1)
            verify(themes[0].startsWith("lumora-sample-"), themes[0])
            // The entry whose icon is a file reaches ours through a marked copy.
            compare(Fixture.desktopEntryCopies(), ["snap_tool.desktop"])
            // Recorded like an install.
            compare(JsonLists.favoritesList.get(0).title, "Sample")
            clickNamed(screen, "desktopOutcomeDismiss")
            verify(!onScreen(outcome))
            back()

            // Settings offers the restore while ours is applied.
            screen = open("SettingsView")
            waitForScreenAtRest("SettingsView")
            verify(onScreen(findChild(screen, "restoreDesktopRow")))
            back()

            // The installed theme: Restore Original Icons.
            screen = open("DetailedMyThemeView", { theme: JsonLists.favoritesList.get(0), customApp: null })
            waitForScreenAtRest("DetailedMyThemeView")
            click(findChild(screen, "restoreDesktopButton"))
            tryCompare(DesktopIcons, "busy", false, 30000)
            verify(!DesktopIcons.applied)
            compare(Fixture.desktopIconThemes(), [])
            compare(Fixture.desktopEntryCopies(), [])
            const said = findChild(screen, "desktopOutcomeText")
            tryVerify(() => onScreen(said))
            compare(said.text, "Choose your previous icon theme in the desktop's appearance settings.")
            verify(!findChild(screen, "restoreDesktopButton").visible, "nothing left to restore")
            clickNamed(screen, "desktopOutcomeDismiss")
            verify(!findChild(screen, "restoreDesktopIcons").visible)
            back()

            screen = open("SettingsView")
            waitForScreenAtRest("SettingsView")
            verify(!onScreen(findChild(screen, "restoreDesktopRow")))
            back()
        }
    }
}
