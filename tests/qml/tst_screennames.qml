import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// Screen names live in one place, the registry: every name that code pushes, checks or
// shows is either registered there or listed as not yet built, and a registered screen
// carries its own name (tests and the root view find screens by it).
AppTestCase {
    id: testCase
    name: "ScreenNames"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {
        id: registry
    }

    readonly property var registered: Object.keys(registry.screens)

    // Screen names as the code writes them: in QML through the router or as a stack's
    // root; in C++ as quoted "…View" names (the navigation path, the screenshot command).
    function namesInSources() {
        const found = {}
        const scan = (filters, pattern) => {
            for (const file of Fixture.sourceFiles(filters)) {
                // No String.matchAll in this engine.
                const re = new RegExp(pattern, "g")
                let m
                while ((m = re.exec(file.text)) !== null)
                    (found[m[1]] = found[m[1]] ?? []).push(file.path)
            }
        }
        scan(["*.qml", "*.js"], /(?:Router\.(?:push|has|component)\(\s*|rootName:\s*)"([^"]+)"/)
        scan(["*.cpp", "*.h"], /"([A-Z][A-Za-z]*View)"/)
        return found
    }

    function test_everyNameInTheCodeIsKnown() {
        const found = namesInSources()
        // The scan sees the code: names it must meet, built and not yet built.
        for (const name of ["IconListView", "NewAppView", "DetailedThemeView", "GalleryView", "CustomThemeView",
                            "SettingsView", "NoThemesView"])
            verify(found[name] !== undefined, name + " not found in the sources")
        const unknown = Object.keys(found).filter(n => !testCase.registered.includes(n) && !registry.notYetBuilt.includes(n))
                                          .map(n => n + " (" + found[n].join(", ") + ")")
        compare(unknown, [], "names neither registered nor listed as not yet built")
    }

    function test_registryAndRouterAgree() {
        compare(Router.names().slice().sort(), testCase.registered.slice().sort())
        // A screen that is built is no longer "not yet built", and a name appears once.
        compare(registry.notYetBuilt.filter(n => Router.has(n)), [])
        compare(new Set(registry.notYetBuilt).size, registry.notYetBuilt.length)
    }

    function test_registeredScreensCarryTheirName() {
        for (const name of testCase.registered) {
            const comp = Router.component(name)
            compare(comp.status, Component.Ready, name + ": " + comp.errorString())
            const screen = createTemporaryObject(comp, testCase, SelfTestFixtures.propertiesFor(name))
            verify(screen, name + " could not be created")
            compare(screen.objectName, name)
        }
    }

    Component {
        id: stubScreen
        Item {}
    }

    // The window registers its screens after the first frame: until then a name counts
    // as known without loading anything, and asking for a screen loads them at once.
    function test_screensStillLoading() {
        const saved = Router.screens
        let loads = 0
        Router.screens = {}
        Router.finishLoading = () => {
            ++loads
            Router.register("StubView", stubScreen)
            Router.finishLoading = null
        }
        verify(Router.has("StubView"))
        compare(loads, 0)
        compare(Router.component("StubView"), stubScreen)
        compare(loads, 1)
        verify(!Router.has("MissingView"))
        compare(Router.component("StubView"), stubScreen)
        compare(loads, 1)
        Router.finishLoading = null
        Router.screens = saved
    }
}
