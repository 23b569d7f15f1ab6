pragma Singleton
import QtQuick

// Screens by name. The shell registers every screen at start-up; feature modules open
// screens of other modules through here, so they never import each other.
QtObject {
    id: root

    property var screens: ({})
    // Stacks on screen, the one the user sees last: ordered by cover level (a cover's stack
    // above the window's), then by when they came on screen.
    property var stacks: []
    // The stack that push() goes to and whose top screen is the one on screen.
    readonly property var currentStack: root.stacks.length > 0 ? root.stacks[root.stacks.length - 1] : null

    // Set while the screens' code still loads in the background (the window registers
    // them after its first frame): a function that finishes the loading at once. Until
    // then every name counts as known, so that links do not flicker from off to on.
    property var finishLoading: null

    function register(name, component) {
        const next = Object.assign({}, root.screens)
        next[name] = component
        root.screens = next
    }
    function loaded() {
        const finish = root.finishLoading
        if (finish)
            finish()
    }
    function has(name) { return root.finishLoading !== null || root.screens[name] !== undefined }
    function component(name) {
        if (root.screens[name] === undefined)
            root.loaded()
        return root.screens[name] ?? null
    }
    function names() {
        root.loaded()
        return Object.keys(root.screens)
    }

    // A stack comes on screen (a cover, the first-run screen's own stack) or goes away.
    // A stack made under an open cover (the root switching while the cover is up) goes
    // below it, not on top.
    function enter(stack) {
        const others = root.stacks.filter(s => s !== stack)
        const above = others.findIndex(s => (s.coverLevel ?? 0) > (stack.coverLevel ?? 0))
        if (above < 0)
            others.push(stack)
        else
            others.splice(above, 0, stack)
        root.stacks = others
    }
    function leave(stack) { root.stacks = root.stacks.filter(s => s !== stack) }

    // Covers and sheets on screen, the last opened on top: only that one answers the
    // keys that close it.
    property var covers: []
    readonly property var topCover: root.covers.length > 0 ? root.covers[root.covers.length - 1] : null
    function coverOpened(cover) { root.covers = root.covers.filter(c => c !== cover).concat([cover]) }
    function coverClosed(cover) { root.covers = root.covers.filter(c => c !== cover) }

    // Screen-carrying links, as { name, properties }, for the next stack on the path to
    // show above it as it comes on screen (NavigationStack.linksAbovePath of the last one).
    property var carriedLinks: []

    // Pushes a screen that is not a path value (a screen-carrying link).
    function push(name, properties) {
        if (!root.currentStack || !root.has(name)) {
            console.warn("Router: cannot open", name)
            return null
        }
        return root.currentStack.pushScreen(name, properties ?? {})
    }
    function back() {
        if (root.currentStack)
            root.currentStack.goBack()
    }
}
