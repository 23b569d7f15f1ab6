import QtQuick
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Guide

// The install guide's steps follow the system version (17.4, 18.0, 18.3) and the idiom.
TestCase {
    id: testCase
    name: "InstallGuide"
    when: windowShown
    // Screens made here are parented to the test case, so it must be shown.
    visible: true
    // Room for a tablet's guide too.
    width: 820
    height: 852

    Component {
        id: guide
        SaveShortcutView {
            width: 393
            height: 852
            theme: Fixture.theme({ title: "Sample", iconColor: "FFFFFF", backgroundColor: "2F6FED" })
            customApp: ({ id: "00000000-0000-4000-8000-000000000002", iconName: "", appName: "", isSystemIcon: true })
        }
    }

    function init() {
        Fixture.setPhotoStatus("authorized")
    }

    function test_steps_data() {
        return [
            { tag: "phone 18.3", idiom: "phone", os: 18.3,
              step3: "Tap the plus button in the top right corner to create a new shortcut",
              step4: "Select the \"Controls\" tab and scroll down to \"Navigation\"", symbol4: "switch.2",
              step6: "Tap the share icon in the bottom right, then select \"Add to Home Screen\"",
              step7: "Select the image icon, tap \"choose photo\", and select the recently downloaded app icon (You may see some extra lines on the corners, but don't worry! Those won't be visible in the applied app icon)",
              symbol7: "photo",
              step8: "Rename the app as needed, then tap \"Add\" in the top right corner" },
            { tag: "phone 18.2", idiom: "phone", os: 18.2,
              step3: "Tap the plus button in the top right corner to create a new shortcut",
              step4: "Select the \"Scripting\" tab", symbol4: "applescript.fill",
              step6: "Tap the share icon in the bottom right, then select \"Add to Home Screen\"",
              step7: "Select the image icon, tap \"choose photo\", and select the recently downloaded app icon (You may see some extra lines on the corners, but don't worry! Those won't be visible in the applied app icon)",
              symbol7: "photo",
              step8: "Rename the app as needed, then tap \"Add\" in the top right corner" },
            { tag: "tablet 17.4", idiom: "tablet", os: 17.4,
              step3: "Tap the plus button in the top right corner to create a new shortcut, then tap \"Add Action\"",
              step4: "Select \"Scripting\" under the categories tab", symbol4: "applescript.fill",
              step6: "Tap the share icon in the top right, then select \"Add to Home Screen\"",
              step7: "Select the image icon, tap \"choose photo\", and select the recently downloaded app icon (You may see some extra lines on the corners, but don't worry! Those won't be visible in the applied app icon)",
              symbol7: "photo",
              step8: "Rename the app as needed, then tap \"Add\" in the top right corner. When applying themes on iPadOS, you must be using your device in portrait mode during shortcut creation. Otherwise, icons may be distorted due to a bug in iPadOS" },
            { tag: "tablet 17.3", idiom: "tablet", os: 17.3,
              step3: "Tap the plus button in the top right corner to create a new shortcut, then tap \"Add Action\"",
              step4: "Select \"Scripting\" under the categories tab", symbol4: "applescript.fill",
              step6: "Tap the share icon in the top right, then select \"Add to Home Screen\"",
              step7: "Select the highlighted icon, tap \"choose photo\", and select the recently downloaded app icon",
              symbol7: "square.2.layers.3d.bottom.filled",
              step8: "Rename the app as needed, then tap \"Add\" in the top right corner. When applying themes on iPadOS, you must be using your device in portrait mode during shortcut creation. Otherwise, icons may be distorted due to a bug in iPadOS" },
            { tag: "tablet 18.0", idiom: "tablet", os: 18.0,
              step3: "Tap the plus button in the top right corner to create a new shortcut",
              step4: "Select the \"Scripting\" tab", symbol4: "applescript.fill",
              step6: "Tap the share icon in the top right, then select \"Add to Home Screen\"",
              step7: "Select the image icon, tap \"choose photo\", and select the recently downloaded app icon (You may see some extra lines on the corners, but don't worry! Those won't be visible in the applied app icon)",
              symbol7: "photo",
              step8: "Rename the app as needed, then tap \"Add\" in the top right corner" },
        ]
    }

    function test_steps(data) {
        Fixture.setDevice(data.idiom, data.os)
        const view = createTemporaryObject(guide, testCase)
        verify(view)
        compare(view.title, "How to Install Theme")
        const steps = view.steps
        compare(steps.length, 9)
        compare(steps[0].text, "To use themes without any delays in launching the app, Apple's Shortcuts app is required due to limitations in iOS")
        verify(steps[0].small)
        compare(steps[1].text, "Save app icons using the button below, then open the Shortcuts app")
        compare(steps[2].text, data.step3)
        compare(steps[3].text, data.step4)
        compare(steps[3].symbol, data.symbol4)
        compare(steps[4].text, "Select \"Open App.\" Then tap \"App\" and choose an app to theme")
        compare(steps[5].text, data.step6)
        compare(steps[6].text, data.step7)
        compare(steps[6].symbol, data.symbol7)
        compare(steps[7].text, data.step8)
        compare(steps[8].text, "Repeat this process for any remaining apps, and enjoy your newly customized device :)")
        // What is on screen is what the table says: the small note, then eight steps.
        const note = findChild(view, "step0")
        verify(note)
        compare(note.text, steps[0].text)
        compare(note.sfImageName, "info.circle.fill")
        for (let i = 1; i < 9; ++i) {
            const row = findChild(view, "step" + i)
            verify(row, "step " + i)
            compare(row.text, steps[i].text)
            compare(row.imageName, steps[i].symbol)
        }
        // Each step is drawn once: the kind a step is not stays hidden.
        for (let i = 0; i < 9; ++i)
            compare(shownTexts(view, steps[i].text), 1, "step " + i)
    }

    function shownTexts(item, text) {
        let n = item.visible && item.text === text && item.lineCount !== undefined ? 1 : 0
        for (let i = 0; i < item.children.length; ++i)
            n += shownTexts(item.children[i], text)
        return n
    }

    // The steps scroll above the apply and save buttons and are never drawn under them:
    // neither at rest, where the last steps lie below the fold, nor scrolled to the end,
    // where the last one stands wholly above the buttons. German is the longest wording;
    // 320 × 400 the smallest window; a cancelled save adds its note above the save button.
    function test_stepsClearOfButtons_data() {
        return [
            { tag: "phone 26", idiom: "phone", os: 26, w: 393, h: 852 },
            { tag: "phone 18", idiom: "phone", os: 18, w: 393, h: 852 },
            { tag: "smallest window", idiom: "phone", os: 26, w: 320, h: 400, overflows: true },
            { tag: "tablet", idiom: "tablet", os: 26, w: 744, h: 852 },
            { tag: "German", idiom: "phone", os: 26, w: 393, h: 700, locale: "de_DE", overflows: true },
            { tag: "after a cancelled save", idiom: "phone", os: 26, w: 393, h: 700, cancelled: true, overflows: true },
        ]
    }

    function test_stepsClearOfButtons(data) {
        Fixture.setDevice(data.idiom, data.os)
        if (data.locale)
            verify(Fixture.setLocale(data.locale), "the translation loads")
        const view = createTemporaryObject(guide, testCase, { width: data.w, height: data.h })
        verify(view)
        if (data.cancelled) {
            Fixture.setApps(20)
            Fixture.holdPicture(2)
            mouseClick(findChild(view, "saveButton"))
            tryVerify(() => Fixture.pictureHeld(), 20000)
            mouseClick(findChild(view, "cancelSaveButton"))
            Fixture.releasePicture()
            verify(findChild(view, "saveStoppedText").visible)
            // What a user sees: the frame after the note came, laid out.
            waitForItemPolished(findChild(view, "guideButtons"))
        }
        const steps = findChild(view, "guideSteps")
        const flick = steps.contentItem
        const buttons = ["applyToDesktopButton", "saveButton", "saveStoppedText"]
            .map(name => findChild(view, name)).filter(item => item.visible)
        tryVerify(() => flick.contentHeight > 0)

        compare(coveredSteps(view, steps, buttons), [], "at rest")
        for (let i = 0; i < buttons.length; ++i)
            for (let j = i + 1; j < buttons.length; ++j)
                verify(!meet(rectIn(buttons[i], view), rectIn(buttons[j], view)),
                       buttons[i].objectName + " and " + buttons[j].objectName + " overlap")
        if (data.overflows)
            verify(flick.contentHeight > flick.height, "the steps fill more than their room")
        for (let i = 0; i < 200 && !flick.atYEnd; ++i) {
            mouseWheel(steps, steps.width / 2, steps.height / 2, 0, -120)
            wait(20)
        }
        tryVerify(() => flick.atYEnd && !flick.moving, 3000, "the end of the steps")
        compare(coveredSteps(view, steps, buttons), [], "at the end")
        const last = inked(findChild(findChild(view, "step8"), "instructionText"), view)
        const room = rectIn(steps, view)
        verify(last.y >= room.y && last.y + last.h <= room.y + room.h + 0.5,
               "the last step is wholly in view: " + JSON.stringify(last) + " in " + JSON.stringify(room))
        for (const b of buttons)
            verify(last.y + last.h <= rectIn(b, view).y, "the last step ends above " + b.objectName)
    }

    function cleanup() {
        Fixture.setLocale("en_US")
        Fixture.holdPicture(0)
    }

    function rectIn(item, view) {
        const p = item.mapToItem(view, 0, 0)
        return { x: p.x, y: p.y, w: item.width, h: item.height }
    }
    // Where a step's text is inked: its lines, inside its padding.
    function inked(text, view) {
        const p = text.mapToItem(view, text.leftPadding, text.topPadding)
        return { x: p.x, y: p.y, w: text.contentWidth, h: text.contentHeight }
    }
    function meet(a, b) {
        const x = Math.max(a.x, b.x), y = Math.max(a.y, b.y)
        const w = Math.min(a.x + a.w, b.x + b.w) - x, h = Math.min(a.y + a.h, b.y + b.h) - y
        return w > 0.5 && h > 0.5 ? { x: x, y: y, w: w, h: h } : null
    }
    // The steps whose text, as far as it shows in the steps' room (the room cuts what
    // lies beyond it), lies under one of `buttons`.
    function coveredSteps(view, steps, buttons) {
        const room = steps.clip ? rectIn(steps, view) : { x: -1e6, y: -1e6, w: 2e6, h: 2e6 }
        const out = []
        for (let i = 0; i < 9; ++i) {
            const step = findChild(view, "step" + i)
            const text = findChild(step, i === 0 ? "smallInstructionText" : "instructionText")
            const shown = meet(inked(text, view), room)
            for (const b of buttons) {
                if (shown && meet(shown, rectIn(b, view)))
                    out.push("step " + i + " under " + b.objectName)
            }
        }
        return out
    }

    // Steps scrolled up pass under the bar's own background and its separator, as on
    // every scrolling screen; at the top the bar is clear again.
    function test_barBackgroundOnceScrolled() {
        Fixture.setDevice("phone", 26)
        const view = createTemporaryObject(guide, testCase, { width: 393, height: 600 })
        verify(view)
        const flick = findChild(view, "guideSteps").contentItem
        const bar = findChild(view, "barBackground")
        tryVerify(() => flick.contentHeight > flick.height, 3000, "the steps fill more than their room")
        verify(!bar.visible, "no background over the steps at their top")
        flick.contentY = 40
        verify(bar.visible, "the bar has its background over scrolled steps")
        const separator = bar.children[bar.children.length - 1]
        compare(separator.height, 1)
        compare(separator.opacity, 1)
        flick.contentY = 0
        verify(!bar.visible, "clear again at the top")
    }

    // The guide asks for photo access on appearance only while it is undecided.
    function test_asksForAccessOnlyWhenUndecided() {
        Fixture.setDevice("phone", 26)
        Fixture.setPhotoStatus("denied")
        const before = Fixture.photoRequests()
        let view = createTemporaryObject(guide, testCase)
        wait(20)
        compare(Fixture.photoRequests(), before)
        view.destroy()
        Fixture.setPhotoStatus("notDetermined")
        view = createTemporaryObject(guide, testCase)
        tryVerify(() => Fixture.photoRequests() === before + 1)
    }
}
