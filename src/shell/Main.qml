import QtQuick
import QtQuick.Controls
import Lumora.Common

// The one window.
ApplicationWindow {
    id: root
    // The start-up sets the first size to fit the screen (or the one last closed with).
    width: Device.isTablet ? 820 : 393
    height: Device.isTablet ? 1180 : 852
    visible: true
    title: qsTr("Lumora")
    // A right-to-left language (or -reverse) mirrors every screen, covers and alerts too.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    // What the toolkit draws itself (its file dialog where the desktop has no chooser of
    // its own, the full colour dialog) takes the app's colours, dark ones in dark mode.
    palette.window: Style.groupedBackground
    palette.windowText: Style.label
    palette.base: Style.elevatedBackground
    palette.alternateBase: Style.secondaryFill
    palette.text: Style.label
    palette.placeholderText: Style.placeholder
    palette.button: Style.secondaryFill
    palette.buttonText: Style.label
    palette.brightText: Style.onTint
    palette.highlight: Style.accent
    palette.highlightedText: Style.onTint
    palette.link: Style.accent
    palette.light: Style.elevatedBackground
    palette.midlight: Style.secondaryFill
    palette.mid: Style.separator
    palette.dark: Style.secondaryLabel
    palette.shadow: Style.liftShadow
    palette.toolTipBase: Style.menuBackground
    palette.toolTipText: Style.label

    // Every screen but the root ones is opened by name; their code loads in the
    // background once the window shows, so that the first frame waits only for the root.
    // (Typed as QtObject: naming the registry's type here would load it all up front.)
    property QtObject registry: null
    property var registryIncubator: null
    property bool screensRequested: false

    function loadScreens() {
        const comp = Qt.createComponent("ScreenRegistry.qml", Component.Asynchronous)
        const incubate = () => {
            if (root.registry || root.registryIncubator)
                return
            if (comp.status !== Component.Ready) {
                console.warn("Screens could not be loaded:", comp.errorString())
                Router.finishLoading = null
                return
            }
            root.registryIncubator = comp.incubateObject(root)
            root.registryIncubator.onStatusChanged = status => {
                if (status === Component.Ready)
                    root.screensLoaded(root.registryIncubator.object)
            }
        }
        if (comp.status === Component.Loading)
            comp.statusChanged.connect(incubate)
        else
            incubate()
    }
    // A screen is needed now: finish the background work at once (a synchronous request
    // for the same file waits for its loading).
    function finishLoadingScreens() {
        if (root.registryIncubator) {
            root.registryIncubator.forceCompletion()
            root.screensLoaded(root.registryIncubator.object)
            return
        }
        root.screensLoaded(Qt.createComponent("ScreenRegistry.qml").createObject(root))
    }
    function screensLoaded(registry) {
        if (root.registry)
            return
        Router.finishLoading = null
        root.registry = registry
    }

    Component.onCompleted: Router.finishLoading = root.finishLoadingScreens
    onFrameSwapped: {
        if (root.screensRequested)
            return
        root.screensRequested = true
        loadTimer.start()
    }
    // After the frame, not inside its handling.
    Timer {
        id: loadTimer
        interval: 0
        onTriggered: if (!root.registry) root.loadScreens()
    }

    ContentView {
        id: content
        anchors.fill: parent
    }

    WindowShortcuts {
        onQuitRequested: Qt.quit()
        onCloseRequested: root.close()
    }

    Loader {
        active: App.selfTest
        sourceComponent: SelfTest {}
    }
}
