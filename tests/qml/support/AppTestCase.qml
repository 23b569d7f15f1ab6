import QtQuick
import QtTest
import QtQuick.Controls
import Lumora.Common

// The set-up every screen test shares: finding the screen on top, waiting for it to come
// to rest, checking what a user can see, clicking only what is shown and enabled, alerts,
// and the library's custom icons. Items are found by objectName.
TestCase {
    id: root

    when: windowShown

    // The top screen of the stack the user sees last.
    function currentScreen() {
        return Router.currentStack ? Router.currentStack.currentItem : null
    }
    // Waits until the screen named is on top and its stack has stopped moving.
    function waitForScreen(name, timeout) {
        tryVerify(() => {
            const s = currentScreen()
            return s && s.objectName === name && !Router.currentStack.busy
        }, timeout ?? 5000, "screen " + name)
        return currentScreen()
    }
    // As waitForScreen, and the screen has slid fully into place (pushes slide in,
    // covers slide up) and knows it is shown.
    function waitForScreenAtRest(name) {
        tryVerify(() => {
            const s = currentScreen()
            if (!s || s.objectName !== name || Router.currentStack.busy || !s.onScreen)
                return false
            const p = s.mapToItem(null, 0, 0)
            return Math.abs(p.x) < 1 && Math.abs(p.y) < 1
        }, 5000, "screen " + name + " at rest")
        // Let what the screen does once it is shown (its appearance, a zero timer) run, as
        // it does before any user could tap: a click in the same turn would catch it unseen.
        wait(0)
        return currentScreen()
    }
    // Waits until `stack` shows the screen named and has stopped moving.
    function waitForStack(stack, name) {
        tryVerify(() => !stack.busy && stack.currentItem && stack.currentItem.objectName === name, 5000,
                  "showing " + name)
        return stack.currentItem
    }
    // Opens a screen the way a link does; fails when the screen cannot be built.
    function open(name, properties) {
        verify(Router.push(name, properties ?? {}), "could not open " + name)
        return waitForScreen(name)
    }

    // Shown, not see-through, not empty, its middle inside the window: a user sees it and
    // can tap it.
    function onScreen(item) {
        if (!item || !item.visible || item.opacity <= 0 || item.width <= 0 || item.height <= 0 || !item.Window.window)
            return false
        const p = item.mapToItem(null, item.width / 2, item.height / 2)
        return p.x >= 0 && p.y >= 0 && p.x <= item.Window.width && p.y <= item.Window.height
    }
    // As onScreen, with the whole item inside the window.
    function whollyOnScreen(item) {
        if (!onScreen(item))
            return false
        const p = item.mapToItem(null, 0, 0)
        return p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= item.Window.width + 0.5
                && p.y + item.height <= item.Window.height + 0.5
    }
    // Clicks an item once it is on screen, failing when it is disabled.
    function click(item) {
        verify(item, "nothing to click")
        tryVerify(() => onScreen(item), 3000, item.objectName + " is not on screen")
        verify(item.enabled, item.objectName + " is disabled")
        mouseClick(item)
        return item
    }
    // Clicks the item named under `parent`.
    function clickNamed(parent, name) {
        const item = findChild(parent, name)
        verify(item, name + " exists")
        return click(item)
    }

    // Every item below `item` that `accept` takes, depth first (visible or not).
    function findAll(item, accept) {
        const out = []
        // A list property: indexable, not iterable, on this Qt.
        const children = item.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (accept(child))
                out.push(child)
            out.push(...findAll(child, accept))
        }
        return out
    }
    // The first visible item below `parent` that `accept` takes, depth first, looking
    // only inside visible items.
    function findShown(parent, accept) {
        const children = parent.children
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible)
                continue
            if (accept(child))
                return child
            const found = findShown(child, accept)
            if (found)
                return found
        }
        return null
    }

    // Popups: opened and on screen, or gone.
    function waitShown(popup) {
        verify(popup, "no popup")
        tryCompare(popup, "opened", true)
        verify(whollyOnScreen(popup.contentItem), (popup.objectName || "popup") + " is not on screen")
    }
    function waitGone(popup) {
        tryCompare(popup, "visible", false)
    }
    // A button of an Alert, by its text.
    function alertButton(alert, text) {
        return findChild(alert.contentItem, "alertButton:" + text)
    }
    // The message line of an Alert, as shown.
    function alertMessage(alert) {
        return findChild(alert.contentItem, "alertMessage")
    }

    // The custom icons row of an icon library screen, emptied of imported icons (the data
    // folder lives as long as the test file).
    function emptyCustomIcons(library) {
        const row = findChild(library, "customIcons")
        verify(row, "no custom icons row")
        const store = row.viewModel
        for (const icon of store.icons)
            store.deleteIcon(icon.iconName)
        store.loadIcons()
        compare(store.icons.length, 0)
        return row
    }
    // The icon library scrolls as a whole: wheel down until the control named is on screen.
    function scrollTo(library, name) {
        const scroller = findChild(library, "iconScroller")
        const target = findChild(library, name)
        verify(target, name + " exists")
        for (let i = 0; i < 200 && !whollyOnScreen(target); ++i) {
            mouseWheel(scroller, scroller.width / 2, scroller.height / 2, 0, -360)
            wait(50) // the wheel scrolls smoothly: let it move before the next notch
        }
        tryVerify(() => whollyOnScreen(target) && !scroller.contentItem.moving, 3000, name + " not reached")
        return target
    }

    // From the first-run screen under `root`: "Get Started", "Skip", then "Choose Theme" on
    // the new-user apps screen; returns the gallery for new users, at rest.
    function openNewUserGallery(root) {
        clickNamed(root, "NoFavoritesButton")
        clickNamed(waitForScreenAtRest("IntroductionSlidesView"), "skipButton")
        clickNamed(waitForScreenAtRest("NewUserAppsView"), "splitMainPart")
        return waitForScreenAtRest("GalleryView")
    }

    // The user taps `button`, the picture chooser comes up and is cancelled for real; then
    // `picker` does what it does when the user picks `file` (of data/) and it closes.
    function pickPicture(button, picker, file) {
        click(button)
        tryVerify(() => picker.showing, 3000, "the chooser did not open")
        const cancel = findShown(root.Overlay.overlay, item => item.text === "Cancel" && "pressed" in item)
        verify(cancel, "the chooser has no Cancel button")
        click(cancel)
        tryVerify(() => !picker.showing)
        picker.image = Qt.resolvedUrl("../data/" + file)
        picker.closed()
    }

    // Wheels `scroller` down until `item` is wholly on screen and the scroll has stopped.
    function scrollIntoView(scroller, item) {
        verify(item, "nothing to scroll to")
        for (let i = 0; i < 40 && !whollyOnScreen(item); ++i) {
            mouseWheel(scroller, scroller.width / 2, scroller.height / 2, 0, -120)
            wait(30)
        }
        tryVerify(() => whollyOnScreen(item) && !scroller.moving, 3000, item.objectName + " not reached")
        return item
    }

    // How many pixels of two side × side squares of one grabbed image differ.
    function differingPixels(image, a, b, side) {
        let n = 0
        for (let y = 0; y < side; ++y)
            for (let x = 0; x < side; ++x)
                if (!Qt.colorEqual(image.pixel(a.x + x, a.y + y), image.pixel(b.x + x, b.y + y)))
                    ++n
        return n
    }

    // The most inked pixel (lowest lightness) of what the window shows of `item`, `inset`
    // points in from its edges: the colour a symbol or a text is drawn in, whatever its
    // antialiased edges are mixed with. Read from a grab of the whole window, where the
    // item's own place is known (a grab of the item is cut at its place in its parent).
    function darkestPixel(item, inset) {
        const m = inset ?? 0
        const shot = grabImage(root.parent)
        const at = item.mapToItem(null, 0, 0)
        let best = null
        for (let y = Math.ceil(at.y + m); y < at.y + item.height - m; ++y) {
            for (let x = Math.ceil(at.x + m); x < at.x + item.width - m; ++x) {
                const c = shot.pixel(x, y)
                if (!best || c.hslLightness < best.hslLightness)
                    best = c
            }
        }
        return best
    }
}
