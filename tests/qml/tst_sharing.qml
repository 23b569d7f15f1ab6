import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// Theme files and backups in the window: "Share Theme…" on an installed theme writes a
// file and says where; opening that file (the "+" menu, or on the first-run screen once
// nothing is installed) shows its preview; a refused file is said in an alert; Settings
// backs up, says what a backup holds, restores it and names the backup that undoes it.
Item {
    id: window
    width: 393
    height: 852

    ScreenRegistry {}

    ContentView {
        id: content
        anchors.fill: parent
    }

    AppTestCase {
        id: testCase
        name: "Sharing"

        readonly property string outDir: Fixture.dataDir
        readonly property var ocean: Fixture.theme({ id: "00000000-0000-4000-8000-0000000000cc", title: "Ocean", iconColor: "FFFFFF",
                                        backgroundColor: "2F6FED", imageName: "", backgroundImage: false,
                                        isCustomTheme: false })

        function fileUrl(name) { return "file://" + outDir + "/" + name }

        function init() {
            Fixture.clearRecords()
            Navigation.popToRoot()
            Fixture.clearFavorites()
            Fixture.setApps(2)
        }

        // The desktop's chooser is asked, for this chooser's kind of file, and the user names
        // `file` there.
        function choose(chooser, file) {
            tryVerify(() => chooser.showing, 3000, "the chooser did not open")
            const asked = Fixture.fileBrowserRequests()
            verify(asked.length > 0, "the desktop's chooser was not asked")
            const last = asked[asked.length - 1]
            compare(last.kind, chooser.saving ? "save" : "open")
            compare(last.title, chooser.title)
            compare(last.nameFilters, chooser.nameFilters.concat(["All files (*)"]))
            Fixture.answerFileBrowser(file)
            tryVerify(() => !chooser.showing)
        }
        // Without the desktop's chooser the toolkit's own comes up for real and is
        // cancelled; then it does what it does when the user names `file`.
        function chooseInTheDialog(chooser, file) {
            tryVerify(() => chooser.showing, 3000, "the chooser did not open")
            const cancel = findShown(window.Overlay.overlay, item => item.text === "Cancel" && "pressed" in item)
            verify(cancel, "the chooser has no Cancel button")
            click(cancel)
            tryVerify(() => !chooser.showing)
            chooser.pick(file)
        }

        function openMyTheme() {
            JsonLists.recordInstalledTheme(ocean)
            const gallery = waitForScreenAtRest("MyThemesGalleryView")
            clickNamed(gallery, "myThemeCell")
            return waitForScreenAtRest("DetailedMyThemeView")
        }

        function shareOcean(fileName) {
            const page = openMyTheme()
            const button = findChild(page, "shareThemeButton")
            compare(button.Accessible.name, "Share Theme…")
            click(button)
            choose(findChild(page, "shareChooser"), fileUrl(fileName))
            const alert = findChild(page, "themeSharedAlert")
            waitShown(alert)
            return alert
        }

        // Saving asks the desktop for a name: the suggested one, in the Documents folder,
        // with the theme files' filter first. Dismissing it saves nothing.
        function test_shareAsksTheDesktopForAName() {
            const page = openMyTheme()
            click(findChild(page, "shareThemeButton"))
            const chooser = findChild(page, "shareChooser")
            tryVerify(() => chooser.showing)
            const asked = Fixture.fileBrowserRequests()
            compare(asked.length, 1)
            compare(asked[0].kind, "save")
            compare(asked[0].suggestedName, "Ocean.lumoratheme")
            compare(String(asked[0].folder), String(chooser.folder))
            compare(asked[0].nameFilters[0], "Theme files (*.lumoratheme)")
            Fixture.cancelFileBrowser()
            tryVerify(() => !chooser.showing)
            verify(!findChild(page, "themeSharedAlert").visible)
        }

        // Where there is no desktop chooser, the toolkit's dialog names the file.
        function test_shareWithoutTheDesktopsChooser() {
            Fixture.setFileBrowserAvailable(false)
            const page = openMyTheme()
            click(findChild(page, "shareThemeButton"))
            chooseInTheDialog(findChild(page, "shareChooser"), fileUrl("Ocean-dialog"))
            const alert = findChild(page, "themeSharedAlert")
            waitShown(alert)
            verify(alertMessage(alert).text.includes("Ocean-dialog.lumoratheme"), alertMessage(alert).text)
            compare(Fixture.fileBrowserRequests(), [])
            click(alertButton(alert, "OK"))
            waitGone(alert)
        }

        function test_shareThenOpenOnTheFirstRunScreen() {
            const saved = shareOcean("Ocean")
            verify(alertMessage(saved).text.includes("Ocean.lumoratheme"), alertMessage(saved).text)
            click(alertButton(saved, "OK"))
            waitGone(saved)
            // Removing the only theme goes back to the first-run screen.
            clickNamed(currentScreen(), "removeButton")
            tryVerify(() => findChild(content, "NoThemesView") !== null)
            // The file opened there (a drop, the file manager) shows its preview over it.
            verify(ThemeFiles.open(fileUrl("Ocean.lumoratheme")))
            const preview = waitForScreenAtRest("DetailedThemeView")
            compare(preview.theme.title, "Ocean")
            verify(onScreen(findChild(preview, "nextButton")))
            Router.back()
            tryVerify(() => currentScreen() && currentScreen().objectName !== "DetailedThemeView")
            verify(findChild(content, "NoThemesView"))
        }

        function test_themeFileDroppedOnTheWindow() {
            shareOcean("Dropped")
            Router.back()
            waitForScreenAtRest("MyThemesGalleryView")
            JsonLists.removeTheme(ocean.id)
            JsonLists.recordInstalledTheme(Fixture.changed(ocean, { id: "00000000-0000-4000-8000-0000000000dd", title: "Sand" }))
            const gallery = waitForScreenAtRest("MyThemesGalleryView")
            // A picture is left to the screens below; nothing opens.
            verify(!Fixture.dropFiles(window.Window.window, Qt.point(200, 400), [outDir + "/holiday.png"]))
            compare(currentScreen(), gallery)
            verify(Fixture.dropFiles(window.Window.window, Qt.point(200, 400), [outDir + "/Dropped.lumoratheme"]))
            const preview = waitForScreenAtRest("DetailedThemeView")
            compare(preview.theme.title, "Ocean")
        }

        function test_importFromThePlusMenu() {
            shareOcean("Ocean-import.lumoratheme")
            Router.back()
            const gallery = waitForScreenAtRest("MyThemesGalleryView")
            clickNamed(gallery, "addMenuButton")
            const menu = findChild(gallery, "addMenu")
            waitShown(menu)
            clickNamed(menu.contentItem, "importThemeEntry")
            choose(findChild(gallery, "themeFileChooser"), fileUrl("Ocean-import.lumoratheme"))
            // The same theme is installed: its own screen opens, no second copy is made.
            const page = waitForScreenAtRest("DetailedMyThemeView")
            compare(page.theme.title, "Ocean")
            compare(JsonLists.favoritesList.count, 1)
        }

        function test_refusedFileIsSaid() {
            JsonLists.recordInstalledTheme(ocean)
            waitForScreenAtRest("MyThemesGalleryView")
            verify(!ThemeFiles.open(Qt.resolvedUrl("../data/logo.png")))
            const alert = findChild(content, "themeFileRefusedAlert")
            waitShown(alert)
            compare(findChild(alert.contentItem, "alertTitle").text, "logo.png Cannot Be Opened")
            verify(alertMessage(alert).text.length > 10, alertMessage(alert).text)
            click(alertButton(alert, "OK"))
            waitGone(alert)
            compare(currentScreen().objectName, "MyThemesGalleryView")
        }

        function test_backUpAndRestore() {
            JsonLists.recordInstalledTheme(ocean)
            waitForScreenAtRest("MyThemesGalleryView")
            const settings = open("SettingsView")
            waitForScreenAtRest("SettingsView")
            const backUpRow = findChild(settings, "backUpRow")
            scrollIntoView(findChild(settings, "formScroller"), backUpRow)
            click(backUpRow)
            choose(findChild(settings, "backupChooser"), fileUrl("everything"))
            const done = findChild(settings, "backupDoneAlert")
            waitShown(done)
            compare(done.title, "Backed Up")
            verify(alertMessage(done).text.includes("everything.lumorabackup"), alertMessage(done).text)
            click(alertButton(done, "OK"))
            waitGone(done)

            // A theme comes after the backup; restoring it leaves the backup's one alone.
            JsonLists.recordInstalledTheme(Fixture.changed(ocean, { id: "00000000-0000-4000-8000-0000000000dd", title: "Sand" }))
            compare(JsonLists.favoritesList.count, 2)
            click(scrollIntoView(findChild(settings, "formScroller"), findChild(settings, "restoreRow")))
            choose(findChild(settings, "restoreChooser"), fileUrl("everything.lumorabackup"))
            const confirm = findChild(settings, "restoreConfirmAlert")
            waitShown(confirm)
            compare(confirm.title, "Restore everything.lumorabackup?")
            const holds = alertMessage(confirm).text
            verify(holds.includes("1 installed theme\n"), holds)
            verify(holds.includes("2 apps"), holds)
            verify(holds.includes("0 custom pictures"), holds)
            verify(holds.includes("No wallpaper"), holds)
            verify(holds.includes("Made "), holds)
            click(alertButton(confirm, "Restore"))
            waitShown(done)
            compare(done.title, "Restored")
            verify(Backups.undoPath.length > 0)
            verify(alertMessage(done).text.includes(Backups.undoPath), alertMessage(done).text)
            // The window shows the restored lists at once.
            tryCompare(JsonLists.favoritesList, "count", 1)
            // Read by name: the linter does not know the value's own type.
            const titleKey = "title"
            compare(JsonLists.favoritesList.get(0)[titleKey], "Ocean")
            click(alertButton(done, "OK"))
            waitGone(done)
        }

        function test_cancelledRestoreChangesNothing() {
            JsonLists.recordInstalledTheme(ocean)
            waitForScreenAtRest("MyThemesGalleryView")
            verify(Backups.backUp(fileUrl("before-cancel")))
            tryCompare(Backups, "busy", false)
            Fixture.clearFavorites()
            const settings = open("SettingsView")
            waitForScreenAtRest("SettingsView")
            click(scrollIntoView(findChild(settings, "formScroller"), findChild(settings, "restoreRow")))
            choose(findChild(settings, "restoreChooser"), fileUrl("before-cancel.lumorabackup"))
            const confirm = findChild(settings, "restoreConfirmAlert")
            waitShown(confirm)
            click(alertButton(confirm, "Cancel"))
            waitGone(confirm)
            verify(!Backups.hasPending)
            compare(JsonLists.favoritesList.count, 0)
        }
    }
}
