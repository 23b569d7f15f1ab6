import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Apps
import Lumora.Shell
import "support"
import "support/contrast.js" as Contrast

// The new-app and edit-app screens: when "Done" works, what each button does to the app
// list (apps are matched by name) and what the icon well shows.
Item {
    width: 393
    height: 852

    ScreenRegistry {}

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Item {}
    }

    // What the tests paste comes through the clipboard, put there as a user would copy it.
    TextEdit {
        id: clipboardSource
        visible: false
    }

    AppTestCase {
        id: testCase
        name: "AppEditing"

        function init() {
            Fixture.setApps(0)
        }
        function cleanup() {
            stack.pop(null, StackView.Immediate)
            Fixture.setAppearance("light")
        }

        function apps() {
            const out = []
            for (let i = 0; i < JsonLists.appList.count; ++i)
                out.push(JsonLists.appList.get(i))
            return out
        }
        function names() { return apps().map(a => a.appName) }
        function add(name, icon, system, large) {
            JsonLists.addApp(name, icon, system, large ?? false)
            return JsonLists.appList.get(JsonLists.appList.count - 1)
        }

        function test_newAppDoneNeedsNameAndIcon_data() {
            return [
                { tag: "nothing", name: "", icon: "", enabled: false },
                { tag: "name only", name: "Mail", icon: "", enabled: false },
                { tag: "icon only", name: "", icon: "envelope.fill", enabled: false },
                { tag: "spaces are a name", name: "   ", icon: "envelope.fill", enabled: true },
                { tag: "both", name: "Mail", icon: "envelope.fill", enabled: true },
            ]
        }
        function test_newAppDoneNeedsNameAndIcon(data) {
            const screen = open("NewAppView")
            const field = findChild(screen, "appNameField")
            field.forceActiveFocus()
            for (const c of data.name)
                keyClick(c)
            compare(screen.appName, data.name)
            screen.selectedIcon = data.icon
            screen.isSystemIconSelected = true
            const done = findChild(screen, "doneButton")
            compare(done.enabled, data.enabled)
            mouseClick(done)
            if (!data.enabled) {
                compare(JsonLists.appList.count, 0)
                compare(stack.currentItem, screen)
                return
            }
            tryCompare(stack, "depth", 1)
            compare(JsonLists.appList.count, 1)
            const app = JsonLists.appList.get(0)
            compare(app.appName, data.name)
            compare(app.iconName, data.icon)
            compare(app.isSystemIcon, true)
            compare(app.isExtraLarge, false)
        }

        // A name is one line within the lists' limit, by keys and by pastes: keys that
        // would break the line insert nothing, a paste with line breaks or controls is
        // refused, a plain one is taken, and typing stops at the limit.
        function test_appNameStaysOnOneLine() {
            const screen = open("NewAppView")
            const field = findChild(screen, "appNameField")
            mouseClick(field)
            verify(field.activeFocus)
            for (const c of "Mail")
                keyClick(c)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            for (const c of "box")
                keyClick(c)
            compare(field.text, "Mailbox")
            for (const pasted of ["\nSun\u2028set", "Sun\tset", "Sun\u0085set", "Sun\u2029set\u0007"]) {
                clipboardSource.text = pasted
                clipboardSource.selectAll()
                clipboardSource.copy()
                keySequence("Ctrl+V")
                compare(field.text, "Mailbox", JSON.stringify(pasted))
            }
            clipboardSource.text = " Sunset"
            clipboardSource.selectAll()
            clipboardSource.copy()
            keySequence("Ctrl+V")
            compare(field.text, "Mailbox Sunset")
            for (let i = 0; i < 60; ++i)
                keyClick(String.fromCharCode(97 + i % 26))
            compare(field.text.length, JsonLists.maxNameLength)
            compare(JsonLists.maxNameLength, 60)
            const typed = field.text
            verify(typed.startsWith("Mailbox Sunsetabc"), typed)
            compare(screen.appName, typed)
            screen.selectedIcon = "envelope.fill"
            screen.isSystemIconSelected = true
            mouseClick(findChild(screen, "doneButton"))
            tryCompare(stack, "depth", 1)
            compare(names(), [typed])
        }

        // Placeholders stay readable on their field in both appearances: 4.5:1, what body
        // text needs (the bold "App Name" would pass as large text with 3:1).
        function test_placeholderContrast_data() {
            return [
                { tag: "App Name, light", appearance: "light", screen: "NewAppView", field: "appNameField" },
                { tag: "App Name, dark", appearance: "dark", screen: "NewAppView", field: "appNameField" },
                { tag: "Search, light", appearance: "light", screen: "IconListView", field: "searchField" },
                { tag: "Search, dark", appearance: "dark", screen: "IconListView", field: "searchField" },
            ]
        }
        function test_placeholderContrast(data) {
            Fixture.setAppearance(data.appearance)
            const screen = open(data.screen)
            const field = findChild(screen, data.field)
            mouseClick(field)
            verify(field.activeFocus)
            compare(field.text, "")
            // The field draws on its own background, or on the screen's when it has none.
            const under = field.background ? field.background.color : screen.background.color
            compare(under.a, 1)
            verify(data.appearance === "dark" ? Contrast.luminance(under) < 0.05 : Contrast.luminance(under) > 0.8,
                   "the field's background " + under + " does not follow the appearance")
            const ratio = Contrast.ratio(field.placeholderTextColor, under)
            verify(ratio >= 4.5, "placeholder " + field.placeholderTextColor + " on " + under
                   + ": contrast " + ratio.toFixed(2))
            // What the user types reads better still.
            keyClick("M")
            verify(Contrast.ratio(field.color, under) >= 7)
        }

        function test_newAppsGoToTheEndAndNamesMayRepeat() {
            add("Phone", "phone.fill", true)
            for (const icon of ["envelope.fill", "gmail"]) {
                const screen = open("NewAppView")
                screen.appName = "Mail"
                screen.selectedIcon = icon
                screen.isSystemIconSelected = icon !== "gmail"
                mouseClick(findChild(screen, "doneButton"))
                tryCompare(stack, "depth", 1)
            }
            compare(names(), ["Phone", "Mail", "Mail"])
            compare(JsonLists.appList.get(2).isSystemIcon, false)
            verify(JsonLists.appList.get(1).id !== JsonLists.appList.get(2).id)
        }

        function test_editByName_data() {
            return [
                { tag: "done unchanged moves to the end", button: "doneButton", icon: "",
                  after: ["Maps", "Phone", "Mail"] },
                { tag: "done with a new icon", button: "doneButton", icon: "gmail",
                  after: ["Maps", "Phone", "Mail"] },
                { tag: "remove takes every app of that name", button: "removeButton", icon: "",
                  after: ["Maps", "Phone"] },
            ]
        }
        function test_editByName(data) {
            const first = add("Mail", "envelope.fill", true)
            add("Maps", "map.fill", true)
            add("Mail", "paperplane.fill", true)
            add("Phone", "phone.fill", true)
            const screen = open("EditAppView", { customApp: first })
            compare(findChild(screen, "appName").text, "Mail")
            compare(screen.currentIcon, "envelope.fill")
            if (data.icon !== "") {
                screen.currentIcon = data.icon
                screen.isCurrentIconSystem = false
            }
            mouseClick(findChild(screen, data.button))
            tryCompare(stack, "depth", 1)
            compare(names(), data.after)
            if (data.button === "doneButton") {
                const edited = JsonLists.appList.get(2)
                compare(edited.iconName, data.icon || "envelope.fill")
                compare(edited.isSystemIcon, data.icon === "")
                verify(edited.id !== first.id)
            }
        }

        function test_editKeepsTheLargeFlag_data() {
            return [
                { tag: "absent is written as false", app: { iconName: "phone.fill", isSystemIcon: true, appName: "Phone" }, large: false },
                { tag: "true stays true", app: { iconName: "phone.fill", isSystemIcon: true, appName: "Phone", isExtraLarge: true }, large: true },
            ]
        }
        function test_editKeepsTheLargeFlag(data) {
            add("Phone", "phone.fill", true, data.large)
            const screen = open("EditAppView", { customApp: data.app })
            mouseClick(findChild(screen, "doneButton"))
            tryCompare(stack, "depth", 1)
            compare(JsonLists.appList.get(0).isExtraLarge, data.large)
        }

        function test_editDoneNeedsAnIcon() {
            const app = add("Phone", "phone.fill", true)
            const screen = open("EditAppView", { customApp: app })
            screen.currentIcon = ""
            const done = findChild(screen, "doneButton")
            verify(!done.enabled)
            mouseClick(done)
            compare(stack.currentItem, screen)
            // Read by name: the linter does not know the value's own type.
            const idKey = "id"
            compare(JsonLists.appList.get(0)[idKey], app[idKey])
        }

        function test_leavingWithoutDoneChangesNothing() {
            const app = add("Phone", "phone.fill", true)
            add("Mail", "envelope.fill", true)
            const before = JSON.stringify(apps())
            const screen = open("EditAppView", { customApp: app })
            mouseClick(findChild(screen, "iconWell"))
            tryCompare(stack, "busy", false)
            mouseClick(findChild(stack.currentItem, "icon:video.fill"))
            tryCompare(stack, "busy", false)
            compare(stack.currentItem, screen)
            compare(screen.currentIcon, "video.fill")
            Router.back()
            tryCompare(stack, "depth", 1)
            compare(JSON.stringify(apps()), before)
        }

        // The fallback symbol on the well's colour.
        Component {
            id: fallback
            Rectangle {
                property alias symbol: symbol
                width: 60
                height: 60
                color: Style.alternative
                SymbolImage {
                    id: symbol
                    name: "questionmark.diamond.fill"
                    size: 60
                    color: Style.accent
                }
            }
        }

        function test_missingCustomIconShowsTheFallback() {
            const screen = open("EditAppView", {
                customApp: { iconName: "0C1E7A2B-0000-4000-8000-000000000000.png", isSystemIcon: false, appName: "Gone" } })
            const glyph = findChild(screen, "wellGlyph")
            tryCompare(glyph, "ready", true)
            const reference = createTemporaryObject(fallback, testCase.parent, { x: 300, y: 700 })
            tryCompare(reference.symbol, "ready", true)
            waitForRendering(screen)
            // One grab of the window; the two squares must match pixel for pixel.
            compare(differingPixels(grabImage(testCase.parent), glyph.mapToItem(null, 0, 0), reference, 60), 0)
        }
    }
}
