import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Apps
import Lumora.Previews
import Lumora.Shell
import "support"

// A user's road through the app list: add an app with an icon they import, see it in
// the list, delete that icon in the library, and see the list fall back to the
// question-mark symbol while the app keeps its icon name.
Item {
    id: page
    width: 393
    height: 852

    ScreenRegistry {}

    readonly property var theme: Fixture.theme({ title: "Ink", iconColor: "FFFFFF", backgroundColor: "1F2A44", isCustomTheme: false })

    NavigationStack {
        id: stack
        anchors.fill: parent
        navigation: Navigation
        initialItem: Page {
            AppListView {
                id: appList
                anchors.fill: parent
                themePreview: true
                showMockup: false
                theme: page.theme
            }
        }
    }

    // The fallback symbol on the same tile, to compare against.
    Component {
        id: fallbackTile
        ThemedIconPreview {
            theme: page.theme // qmllint disable unqualified
            iconName: "questionmark.diamond.fill"
            isSystemIcon: true
            glyphSize: 36
            size: 65
            radius: 20
        }
    }

    AppTestCase {
        id: testCase
        name: "AppFlow"

        function settle() {
            tryCompare(stack, "busy", false)
        }
        // The custom icons row is at the end of the library: bring it on screen.
        function customTile(library) {
            const flick = findChild(library, "iconScroller").contentItem
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            wait(50)
            const store = findChild(library, "customIcons").viewModel
            return findChild(library, "custom:" + store.icons[0].iconName)
        }

        function test_addWithImportedIconThenDeleteIt() {
            Fixture.setApps(0)
            // No glass over the row's tile, so it can match the bare reference tile.
            Fixture.setDevice("phone", 18)

            // Add App → icon well → library → import a picture → pick it.
            mouseClick(findChild(appList, "addAppRow"))
            settle()
            const newApp = stack.currentItem
            compare(newApp.objectName, "NewAppView")
            mouseClick(findChild(newApp, "iconWell"))
            settle()
            let library = stack.currentItem
            const picker = findChild(library, "imagePicker")
            picker.image = Qt.resolvedUrl("data/logo.png")
            picker.closed()
            tryCompare(findChild(library, "customIcons").viewModel, "busy", false)
            const iconName = findChild(library, "customIcons").viewModel.icons[0].iconName
            mouseClick(customTile(library))
            settle()
            compare(stack.currentItem, newApp)
            // Read by name: the linter does not know the value's own type.
            const selectedIconKey = "selectedIcon"
            const systemKey = "isSystemIconSelected"
            compare(newApp[selectedIconKey], iconName)
            compare(newApp[systemKey], false)

            const field = findChild(newApp, "appNameField")
            field.forceActiveFocus()
            for (const c of "Mine")
                keyClick(c)
            mouseClick(findChild(newApp, "doneButton"))
            settle()
            compare(stack.depth, 1)
            compare(JsonLists.appList.count, 1)
            compare(JsonLists.appList.get(0).iconName, iconName)

            // The list shows the imported picture, not the fallback.
            const row = findChild(appList, "appRow:Mine")
            const tile = findChild(row, "themedTile")
            tryCompare(tile, "ready", true)
            const reference = createTemporaryObject(fallbackTile, testCase.parent, { x: 300, y: 760 })
            tryCompare(reference, "ready", true)
            verify(differingPixels(grabImage(testCase.parent), tile.mapToItem(null, 0, 0), reference, 65) > 0)

            // Row → edit screen → library → hold the tile → Delete → back to the list.
            mouseClick(row)
            settle()
            const edit = stack.currentItem
            compare(edit.objectName, "EditAppView")
            mouseClick(findChild(edit, "iconWell"))
            settle()
            library = stack.currentItem
            const held = customTile(library)
            const alert = findChild(library, "customAlert")
            // Held until the hold has asked; the release's delay moves the events' clock past it too.
            mousePress(held)
            tryCompare(alert, "opened", true)
            mouseRelease(held, held.width / 2, held.height / 2, Qt.LeftButton, Qt.NoModifier, 700)
            click(alertButton(alert, "Delete"))
            tryCompare(alert, "visible", false)
            compare(findChild(library, "customIcons").viewModel.icons.length, 0)
            Router.back()
            settle()
            compare(stack.currentItem, edit)
            Router.back()
            settle()

            // The app keeps its icon name; the list draws the fallback symbol.
            compare(JsonLists.appList.count, 1)
            compare(JsonLists.appList.get(0).iconName, iconName)
            tryCompare(tile, "ready", true)
            compare(differingPixels(grabImage(testCase.parent), tile.mapToItem(null, 0, 0), reference, 65), 0)
        }
    }
}
