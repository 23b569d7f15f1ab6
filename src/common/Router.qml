pragma Singleton
import QtQuick

// Screens by name. The shell registers every screen at start-up; feature modules open
// screens of other modules through here, so they never import each other.
QtObject {
    id: root

    property var screens: ({})
    // Stacks on screen, innermost (most recently shown) last.
    property var stacks: []
    // The stack that push() goes to: the innermost one shown.
    readonly property var currentStack: root.stacks.length > 0 ? root.stacks[root.stacks.length - 1] : null

    function register(name, component) {
        const next = Object.assign({}, root.screens)
        next[name] = component
        root.screens = next
    }
    function has(name) { return root.screens[name] !== undefined }
    function component(name) { return root.screens[name] ?? null }
    function names() { return Object.keys(root.screens) }

    // A stack comes on screen (a cover, the first-run screen's own stack) or goes away.
    function enter(stack) { root.stacks = root.stacks.filter(s => s !== stack).concat([stack]) }
    function leave(stack) { root.stacks = root.stacks.filter(s => s !== stack) }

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
