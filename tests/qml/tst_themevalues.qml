import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// Themes as QML holds them: a theme walked from the preview through the install guide to
// My Themes is recorded field for field as it came, absent fields still absent; its
// readings are the ones every drawer uses; made themes carry what their makers say; and
// an object written where a theme belongs is refused with a warning.
AppTestCase {
    id: testCase
    name: "ThemeValues"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    Component {
        id: app
        ContentView {
            width: testCase.width // qmllint disable unqualified
            height: testCase.height // qmllint disable unqualified
        }
    }

    // Every field set, none at its reading for absent.
    readonly property var fullFields: ({
        id: "00000000-0000-4000-8000-0000000000f1", title: "Every Field", iconColor: "12AB34",
        backgroundColor: "0A0B0C", backgroundImage: true, imageName: "Roses", isCustomTheme: false,
        hasForeground: true, foregroundName: "DrawnVines", stripeColorHexes: ["FF0000", "00FF00", "0000FF"],
        angle: 12.5, maskedImage: "Ice", shadow: true, opacity: 0.75
    })
    // The least a record holds: everything optional left out.
    readonly property var sparseFields: ({
        id: "00000000-0000-4000-8000-0000000000f2", title: "Bare", imageName: ""
    })

    function init() {
        Fixture.clearFavorites()
        Fixture.clearRecords()
        Fixture.setApps(2)
        Fixture.setDevice("phone", 26)
        Fixture.setPhotoStatus("authorized")
        Preferences.returnAfterInstall = true
        Preferences.hasShownVireoPromotion = true
        Preferences.timesViewedThemes = 4
    }
    function cleanup() {
        Exporter.closeSaved()
        Navigation.popToRoot()
    }

    function test_throughTheScreens_data() {
        return [
            { tag: "every field", fields: testCase.fullFields },
            { tag: "nothing optional", fields: testCase.sparseFields },
        ]
    }
    function test_throughTheScreens(data) {
        const theme = Fixture.theme(data.fields)
        // A theme installed before, so the window opens on My Themes.
        JsonLists.recordInstalledTheme(Catalog.themeNamed("Vines"))
        createTemporaryObject(app, testCase)
        waitForScreenAtRest("MyThemesGalleryView")
        Navigation.pushThemeDetail(theme)
        const preview = waitForScreenAtRest("DetailedThemeView")
        compare(preview.theme.title, data.fields.title)
        clickNamed(preview, "nextButton")
        const guide = waitForScreenAtRest("SaveShortcutView")
        clickNamed(guide, "saveButton")
        tryCompare(Exporter, "busy", false, 10000)
        compare(JsonLists.favoritesList.count, 2)
        // As the favourites file writes it: the same keys, the same values.
        compare(Fixture.jsonOf(JsonLists.favoritesList.get(1)), Fixture.jsonOf(theme))
        const page = waitForScreenAtRest("MyThemesGalleryView")
        const cell = findShown(page, c => c.objectName === "myThemeCell" && c.Accessible.name === data.fields.title)
        verify(cell, "the theme's cell in My Themes")
        click(cell)
        const installed = waitForScreenAtRest("DetailedMyThemeView")
        compare(Fixture.jsonOf(installed.theme), Fixture.jsonOf(theme))
    }

    // What screens read off a theme: a value where it is given, the drawers' reading where
    // it is absent.
    function test_readings_data() {
        return [
            { tag: "every field", fields: testCase.fullFields, expected: {
                id: "00000000-0000-4000-8000-0000000000F1", title: "Every Field", iconColor: "12AB34",
                backgroundColor: "0A0B0C", backgroundImage: true, imageName: "Roses", isCustomTheme: false,
                isReadyMade: true, hasForeground: true, foregroundName: "DrawnVines",
                stripeColorHexes: ["FF0000", "00FF00", "0000FF"], angle: 12.5, maskedImage: "Ice", shadow: true,
                opacity: 0.75 } },
            { tag: "nothing optional", fields: testCase.sparseFields, expected: {
                id: "00000000-0000-4000-8000-0000000000F2", title: "Bare", iconColor: "FFFFFF",
                backgroundColor: "FFFFFF", backgroundImage: false, imageName: "", isCustomTheme: false,
                isReadyMade: false, hasForeground: false, foregroundName: "", stripeColorHexes: [], angle: 0,
                maskedImage: "", shadow: false, opacity: 1 } },
            { tag: "the user's own", fields: { title: "Mine", isCustomTheme: true }, expected: {
                isCustomTheme: true, isReadyMade: false } },
        ]
    }
    function test_readings(data) {
        const theme = Fixture.theme(data.fields)
        for (const key of Object.keys(data.expected))
            compare(theme[key], data.expected[key], key)
    }

    // Themes made for sample tiles hold what they were made with, and nothing else changes.
    function test_madeThemes() {
        const plain = Themes.made("Sample", "white", "#2F6FED")
        compare(plain.iconColor, "FFFFFF")
        compare(plain.backgroundColor, "2F6FED")
        verify(plain.isReadyMade)
        compare(Themes.made("", "#8E8E93", "transparent").backgroundColor, "00000000")
        const pictured = plain.withBackgroundPicture("Roses")
        verify(pictured.backgroundImage)
        compare(pictured.imageName, "Roses")
        verify(!pictured.withBackgroundPicture("").backgroundImage)
        const layered = plain.withForeground("DrawnVines").withMaskedImage("Ice")
        verify(layered.hasForeground)
        compare(layered.foregroundName, "DrawnVines")
        compare(layered.maskedImage, "Ice")
        verify(!layered.withForeground("").hasForeground)
        // The copies keep the rest of the record, id included.
        compare(Fixture.jsonOf(Fixture.changed(layered, { hasForeground: false, foregroundName: "", maskedImage: "Ice" })),
                Fixture.jsonOf(plain.withForeground("").withMaskedImage("Ice")))
        compare(layered.id, plain.id)
    }

    // An object literal is no theme: it is refused with a warning, never read field by field.
    function test_objectIsRefused() {
        ignoreWarning(/Not a theme/)
        compare(ThemeFiles.suggestedName({ title: "Ocean" }), "Theme" + ThemeFiles.suffix)
        compare(ThemeFiles.suggestedName(Fixture.theme({ title: "Ocean" })), "Ocean" + ThemeFiles.suffix)
    }

    // A test's own themes are checked as strictly: a key no theme has is an error.
    function test_fixtureRefusesTypos() {
        let thrown = ""
        try {
            Fixture.theme({ title: "Ocean", iconColour: "FFFFFF" })
        } catch (e) {
            thrown = e.message
        }
        compare(thrown, "A theme has no field \"iconColour\"")
    }
}
