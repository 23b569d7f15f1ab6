import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Previews
import Lumora.Shell
import "support"

// This desktop's apps in the app list: "Add Apps from This Desktop" lists what the
// desktop's menus show, with the icons the desktop shows for them; the chosen ones join
// the list linked to their entries, and are shown as in the list when the user comes back.
Item {
    id: page
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Page {
            AppListView {
                id: appList
                anchors.fill: parent
                themePreview: false
                showMockup: false
                theme: Fixture.theme({ title: "Ink", iconColor: "FFFFFF", backgroundColor: "1F2A44", isCustomTheme: false })
            }
        }
    }

    AppTestCase {
        id: testCase
        name: "DesktopApps"

        function initTestCase() {
            Fixture.addDesktopEntry("org.test.Maps.desktop", "Name=Maps\nIcon=test-maps\nCategories=Utility;Maps;")
            Fixture.addDesktopEntry("web.desktop", "Name=Web Browser\nIcon=test-web\nCategories=Network;WebBrowser;")
            Fixture.addDesktopEntry("snap_tool.desktop", "Name=Snap Tool\nIcon=" + Fixture.dataDir + "/xdg/snap/icon.png")
            Fixture.addDesktopEntry("secret.desktop", "Name=Secret\nIcon=test-maps\nHidden=true")
            Fixture.addDesktopEntry("kate.desktop", "Name=Kate\nIcon=test-web\nOnlyShowIn=KDE;")
            Fixture.addDesktopIcon("test-maps", "#ff0000")
            Fixture.addDesktopIcon("test-web", "#00ff00")
            Fixture.addDesktopIcon(Fixture.dataDir + "/xdg/snap/icon.png", "#0000ff")
        }
        function init() {
            Fixture.setApps(0)
            tryCompare(stack, "busy", false)
        }

        function rowNamed(view, name) {
            return findChild(view, "desktopApp:" + name)
        }
        function openDesktopApps() {
            click(findChild(appList, "addDesktopAppsRow"))
            const view = waitForScreenAtRest("DesktopAppsView")
            tryVerify(() => findChild(view, "desktopAppList").count === 3, 5000, "the desktop's three shown apps")
            return view
        }
        // The colour in the middle of the icon a row shows, once it is drawn.
        function iconColor(row) {
            const icon = findChild(row, "desktopAppIcon")
            tryCompare(icon, "ready", true)
            // What the window shows there.
            const p = icon.mapToItem(null, icon.width / 2, icon.height / 2)
            return grabImage(page).pixel(p.x, p.y)
        }

        // The bar's text buttons share one look, the accent colour, on glass systems and
        // earlier ones alike: "Add N" here, "Edit" in Settings → Apps and the
        // introduction's "Skip".
        function test_barTextButtonsInTheAccent_data() {
            const out = []
            for (const version of [26, 18])
                for (const [screen, button] of [["DesktopAppsView", "addChosenButton"], ["AppSettingsView", "editButton"],
                                                ["IntroductionSlidesView", "skipButton"]])
                    out.push({ tag: screen + " " + version, version: version, screen: screen, button: button })
            return out
        }
        function test_barTextButtonsInTheAccent(data) {
            Fixture.setDevice("phone", data.version)
            const view = Router.push(data.screen)
            const shown = waitForScreenAtRest(data.screen)
            verify(shown === view)
            const label = findChild(view, data.button).contentItem
            verify(label.visible)
            compare(String(label.color), String(Style.accent))
            stack.pop(null, StackView.Immediate)
            tryCompare(stack, "busy", false)
        }

        function test_listShowsTheDesktopsAppsWithTheirIcons() {
            const view = openDesktopApps()
            const list = findChild(view, "desktopAppList")
            const names = []
            for (let i = 0; i < list.count; ++i)
                names.push(list.itemAtIndex(i).name)
            // Sorted by name; hidden entries and those for another desktop are not there.
            compare(names, ["Maps", "Snap Tool", "Web Browser"])
            verify(Qt.colorEqual(iconColor(rowNamed(view, "Maps")), "#ff0000"), "theme icon looked up")
            verify(Qt.colorEqual(iconColor(rowNamed(view, "Web Browser")), "#00ff00"), "theme icon looked up")
            verify(Qt.colorEqual(iconColor(rowNamed(view, "Snap Tool")), "#0000ff"), "icon file read")
            const add = findChild(view, "addChosenButton")
            verify(!add.enabled, "nothing chosen yet")
            click(findChild(view, "backControl"))
            tryCompare(stack, "busy", false)
            compare(stack.depth, 1)
        }

        function test_chosenAppsJoinTheListAndStayMarked() {
            let view = openDesktopApps()
            const add = findChild(view, "addChosenButton")
            click(rowNamed(view, "Maps"))
            click(rowNamed(view, "Web Browser"))
            // A second click takes the choice back; a third makes it again.
            click(rowNamed(view, "Snap Tool"))
            compare(add.text, "Add 3")
            click(rowNamed(view, "Snap Tool"))
            compare(findChild(rowNamed(view, "Snap Tool"), "rowState").text, "")
            compare(findChild(rowNamed(view, "Maps"), "rowState").text, "\u2713")
            compare(add.text, "Add 2")
            click(add)
            tryCompare(stack, "busy", false)
            compare(stack.depth, 1)
            tryVerify(() => findChild(appList, "appRow:Maps") && findChild(appList, "appRow:Web Browser"))
            compare(Fixture.savedAppNames(), ["Maps", "Web Browser"])
            const maps = Object.assign({}, JsonLists.appList.get(0))
            compare(maps["desktopEntry"], "org.test.Maps.desktop")
            // The symbol for a maps app, picked from the entry's categories.
            verify(maps["iconName"] !== "", "an icon was chosen")

            // Forward again: the added apps show as in the list and cannot be added twice.
            view = openDesktopApps()
            const again = rowNamed(view, "Maps")
            compare(findChild(again, "rowState").text, "In the list")
            verify(!again.enabled)
            verify(rowNamed(view, "Snap Tool").enabled)
            mouseClick(again)
            verify(!findChild(view, "addChosenButton").enabled)
            click(findChild(view, "backControl"))
            tryCompare(stack, "busy", false)
            compare(stack.depth, 1)
            compare(Fixture.savedAppNames(), ["Maps", "Web Browser"])
        }
    }
}
