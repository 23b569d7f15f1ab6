pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A StackView that follows the shared navigation path: a pushed destination pushes
// its screen, and shortening the path pops back to the matching page. Screens opened
// by name (Router.push) sit above without being path values. A stack created while the
// path already holds entries shows them at once, as a stack bound to a path does.
StackView {
    id: root

    required property var navigation
    // Only stacks bound to the path follow it (the first-run screen's stack is not).
    property bool followsPath: true
    // The root screen by name, for stacks whose root comes from another module.
    property string rootName: ""
    property var rootProperties: ({})
    property var pathPages: []
    // 0 for the window's stacks, 1 for a stack on a full-screen cover.
    property int coverLevel: 0
    // Screens opened by name, with what they were opened with: [{ name, properties, page }].
    property var linkPages: []
    // Escape on the root screen: a cover closes itself.
    signal escapedAtRoot()

    function pushPath(index, operation) {
        const name = root.navigation.screenAt(index)
        const comp = Router.component(name)
        if (!comp) {
            console.warn("No screen registered for", name)
            return
        }
        const page = root.push(comp, root.navigation.propertiesAt(index), operation ?? StackView.PushTransition)
        root.pathPages = root.pathPages.slice(0, index).concat([page])
    }

    function popPath(depth) {
        if (depth >= root.pathPages.length)
            return
        const first = root.pathPages[depth]
        root.pathPages = root.pathPages.slice(0, depth)
        if (depth === 0 || !first) {
            root.pop(null)
            return
        }
        const below = root.get(first.StackView.index - 1)
        root.pop(below)
    }

    function pushScreen(name, properties) {
        return root.pushLink(name, properties, StackView.PushTransition)
    }
    function pushLink(name, properties, operation) {
        const page = root.push(Router.component(name), properties, operation)
        if (page)
            root.linkPages = root.linkPages.filter(l => l.page && root.holds(l.page))
                                           .concat([{ name: name, properties: properties, page: page }])
        return page
    }

    function holds(page) {
        for (let i = 0; i < root.depth; ++i) {
            if (root.get(i, StackView.DontLoad) === page)
                return true
        }
        return false
    }

    // The screens opened by name that stand above this stack's last path page, bottom
    // first, as { name, properties }; empty when anything else stands there.
    function linksAbovePath() {
        if (!root.followsPath)
            return []
        const lastPath = root.pathPages.length > 0 ? root.pathPages[root.pathPages.length - 1] : null
        const out = []
        for (let i = root.depth - 1; i >= 0; --i) {
            const page = root.get(i, StackView.DontLoad)
            if (page === lastPath || (!lastPath && i === 0))
                return out
            const link = root.linkPages.find(l => l.page === page)
            if (!link)
                return []
            out.unshift({ name: link.name, properties: link.properties })
        }
        return out
    }

    function goBack() {
        const top = root.currentItem
        if (root.pathPages.length > 0 && top === root.pathPages[root.pathPages.length - 1])
            root.navigation.pop()
        else if (root.depth > 1)
            root.pop()
    }

    // Escape goes back one screen, as the back control does; only the stack the user
    // sees takes it (an open cover or alert blocks the ones below).
    Shortcut {
        sequence: "Escape"
        enabled: Router.currentStack === root
        onActivated: root.depth > 1 ? root.goBack() : root.escapedAtRoot()
    }

    Connections {
        target: root.followsPath ? root.navigation : null
        function onPushed(index) { root.pushPath(index) }
        function onPopped(depth) { root.popPath(depth) }
    }

    Component.onCompleted: {
        if (root.rootName.length > 0)
            root.push(Router.component(root.rootName), root.rootProperties, StackView.Immediate)
        if (root.followsPath) {
            for (let i = 0; i < root.navigation.depth; ++i)
                root.pushPath(i, StackView.Immediate)
        }
        // Links another stack showed above the path, shown again above it here (the root
        // switching from the first-run screen to My Themes in the middle of an install).
        if (root.followsPath) {
            for (const link of Router.carriedLinks)
                root.pushLink(link.name, link.properties, StackView.Immediate)
            Router.carriedLinks = []
        }
        Router.enter(root)
    }
    Component.onDestruction: Router.leave(root)
}
