#!/usr/bin/python3
"""What a screen reader finds in the running app, read over AT-SPI.

  atspi.py dump                 the tree of the window as it is now, and its counts
  atspi.py press NAME           presses the showing control of that name (its first action)
  atspi.py first                the first-run screen: each showing control named, Get
                                Started and Settings among them
  atspi.py road                 first run -> gallery -> a theme -> the guide -> save (the
                                photo library allowed) -> back to My Themes, by pressing controls
                                over AT-SPI only, checking on every screen that each
                                showing control has a name, then that the pictures are in
                                the library and the theme in My Themes

Exit status 0 when all is well, 1 on a fault.
"""
import os
import re
import sys
import time

import pyatspi

APP = "lumora"
# Roles a user acts on; each must carry a name.
ACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
}


def app(timeout=90):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name and a.name.lower() == APP:
                return a
        time.sleep(0.2)
    return None


def showing(acc):
    try:
        s = acc.getState()
        return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def walk(acc, depth=0, out=None):
    """Every showing node under acc, with its depth."""
    if out is None:
        out = []
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        out.append((depth, child))
        walk(child, depth + 1, out)
    return out


def describe(acc):
    states = acc.getState()
    marks = [n for n, s in (("focusable", pyatspi.STATE_FOCUSABLE), ("focused", pyatspi.STATE_FOCUSED),
                            ("checkable", pyatspi.STATE_CHECKABLE), ("checked", pyatspi.STATE_CHECKED),
                            ("disabled", None)) if s is not None and states.contains(s)]
    if not states.contains(pyatspi.STATE_ENABLED):
        marks.append("disabled")
    return "%s %r [%s]" % (acc.getRoleName(), acc.name, " ".join(marks))


def counts(nodes):
    active = [a for _, a in nodes if a.getRole() in ACTIVE]
    named = [a for a in active if a.name and a.name.strip()]
    buttons = [a for a in active if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    named_buttons = [a for a in buttons if a.name and a.name.strip()]
    headings = [a for _, a in nodes if a.getRole() == pyatspi.ROLE_HEADING]
    return {"controls": len(active), "named": len(named), "buttons": len(buttons),
            "named buttons": len(named_buttons), "headings": len(headings)}


def window(a):
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is not None and showing(w):
            return w
    return a


def dump(a):
    nodes = walk(a)
    for depth, acc in nodes:
        print("  " * depth + describe(acc))
    c = counts(nodes)
    print("counts: " + ", ".join("%s %d" % kv for kv in c.items()))
    return 0


def find(a, name, timeout=45, roles=ACTIVE):
    end = time.time() + timeout
    while time.time() < end:
        for _, acc in walk(a):
            if acc.name == name and acc.getRole() in roles and acc.getState().contains(pyatspi.STATE_ENABLED):
                return acc
        time.sleep(0.2)
    return None


def press(a, name):
    acc = find(a, name)
    if acc is None:
        print("FAIL: no showing control named %r" % name)
        dump(a)
        return False
    action = acc.queryAction()
    print("press %r (%s)" % (name, action.getName(0)))
    action.doAction(0)
    return True


def checked(acc):
    return acc.getState().contains(pyatspi.STATE_CHECKED)


def toggle(a, name):
    """Toggles the switch of that name by its first action; its checked state follows."""
    acc = find(a, name, roles={pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON})
    if acc is None:
        print("FAIL: no switch named %r" % name)
        return False
    before = checked(acc)
    action = acc.queryAction()
    print("toggle %r (%s), checked %s" % (name, action.getName(0), before))
    action.doAction(0)
    end = time.time() + 45
    while time.time() < end and checked(acc) == before:
        time.sleep(0.2)
    if checked(acc) == before:
        print("FAIL: %r stayed %s" % (name, "checked" if before else "unchecked"))
        return False
    return True


def check_screen(a, step, expect):
    """Every showing control is named; the names in `expect` are there (after a wait)."""
    for name in expect:
        if find(a, name, roles=ACTIVE | {pyatspi.ROLE_HEADING}) is None:
            print("FAIL: %s: nothing named %r" % (step, name))
            dump(a)
            return False
    time.sleep(0.5)
    nodes = walk(a)
    unnamed = [acc for _, acc in nodes if acc.getRole() in ACTIVE and not (acc.name and acc.name.strip())]
    c = counts(nodes)
    print("%s: %s" % (step, ", ".join("%s %d" % kv for kv in c.items())))
    for acc in unnamed:
        print("FAIL: %s: unnamed %s (parent %s)" % (step, describe(acc), describe(acc.parent)))
    return not unnamed


def first_theme(a):
    """The first theme tile of the gallery: a button inside a list whose name is a row's."""
    for _, acc in walk(a):
        if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and acc.description == "theme":
            return acc
    return None


def saved_pictures():
    """The guide's pictures are in the photo library of the app's data folder."""
    data = os.environ.get("LUMORA_ATSPI_DATA")
    if not data:
        return True
    found = [f for _, _, files in os.walk(os.path.join(data, "Photos")) for f in files
             if f.lower().endswith((".png", ".jpg", ".jpeg"))]
    print("saved: %d pictures in the photo library" % len(found))
    if not found:
        print("FAIL: saved: no picture in %s" % os.path.join(data, "Photos"))
    return bool(found)


def stored(pattern):
    """A file of the app's data folder holds `pattern` (a setting written), after a wait."""
    data = os.environ.get("LUMORA_ATSPI_DATA")
    if not data:
        return True
    end = time.time() + 45
    while time.time() < end:
        for folder, _, files in os.walk(data):
            for f in files:
                if f.endswith(".json"):
                    with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as text:
                        if re.search(pattern, text.read()):
                            print("stored: %s in %s" % (pattern, f))
                            return True
        time.sleep(0.2)
    print("FAIL: no file of %s holds %s" % (data, pattern))
    return False


def road(a):
    ok = check_screen(a, "first run", ["Get Started"])
    ok = press(a, "Get Started") and ok
    ok = check_screen(a, "introduction", ["Skip"]) and ok
    ok = press(a, "Skip") and ok
    ok = check_screen(a, "start", ["Choose Theme"]) and ok
    ok = press(a, "Choose Theme") and ok
    ok = check_screen(a, "gallery", []) and ok
    tile = None
    end = time.time() + 45
    while tile is None and time.time() < end:
        tile = first_theme(a)
        time.sleep(0.2)
    if tile is None:
        print("FAIL: gallery: no theme tile")
        dump(a)
        return 1
    title = tile.name
    print("press theme %r" % title)
    tile.queryAction().doAction(0)
    ok = check_screen(a, "preview", ["Next", "Remix"]) and ok
    ok = press(a, "Next") and ok
    ok = check_screen(a, "guide", ["Save Theme to Photos"]) and ok
    ok = press(a, "Save Theme to Photos") and ok
    # A first save asks for the photo library, in a dialog of its own.
    ok = check_screen(a, "photo access", ["Allow", "Don’t Allow"]) and ok
    ok = press(a, "Allow") and ok
    ok = check_screen(a, "saved", ["Done", "Show in Folder"]) and ok
    ok = saved_pictures() and ok
    ok = press(a, "Done") and ok
    # The first save leaves the user on the guide, whose steps come next; back from it the
    # preview, and back from that My Themes lists the theme: it is installed.
    ok = check_screen(a, "guide after saving", ["Save Theme to Photos", "Back"]) and ok
    ok = press(a, "Back") and ok
    ok = check_screen(a, "preview again", ["Next", "Back"]) and ok
    ok = press(a, "Back") and ok
    ok = check_screen(a, "my themes", [title, "Add Theme"]) and ok
    # The settings, and a switch there toggled over AT-SPI.
    ok = press(a, "Settings") and ok
    ok = check_screen(a, "settings", ["General", "About"]) and ok
    ok = press(a, "General") and ok
    ok = check_screen(a, "general settings", ["Compact Gallery"]) and ok
    ok = toggle(a, "Compact Gallery") and ok
    ok = stored(r'"compactGallery"\s*:\s*(\{[^}]*)?true') and ok
    return 0 if ok else 1


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    a = app()
    if a is None:
        # The tools are there (atspi.sh checked): an app that never shows up is a fault.
        print("FAIL: %s is not on the accessibility bus" % APP)
        return 1
    if sys.argv[1] == "dump":
        return dump(a)
    if sys.argv[1] == "press":
        ok = press(a, sys.argv[2])
        time.sleep(2)
        dump(a)
        return 0 if ok else 1
    if sys.argv[1] == "first":
        return 0 if check_screen(a, "first run", ["Get Started", "Settings"]) else 1
    if sys.argv[1] == "road":
        return road(a)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
