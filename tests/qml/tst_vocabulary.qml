import QtQuick
import QtTest
import Lumora.Testing

// One control per role: outside Lumora.Common no screen draws a stock Qt Quick control.
// The app's look lives in Common's controls, built on the Basic style; a plain `Switch {}`
// or `Slider {}` written in a screen would come out in Basic's grey, light in dark mode,
// so the sources are read and any such use fails here with its file and line.
TestCase {
    id: testCase
    name: "Vocabulary"

    // Stock controls that draw themselves; each role has its Common control (AppSwitch,
    // AppSlider, AppScrollBar, AppTextField, TextButton, SymbolButton, SymbolMenu, Alert,
    // ActivityIndicator, PageDots …). Structural ones (AbstractButton, Control, Popup,
    // StackView, SwipeView, ScrollView, ApplicationWindow) bring no look of their own.
    readonly property var drawn: [
        "Button", "RoundButton", "ToolButton", "DelayButton", "Switch", "SwitchDelegate", "CheckBox",
        "CheckDelegate", "RadioButton", "RadioDelegate", "ItemDelegate", "SwipeDelegate", "Slider",
        "RangeSlider", "Dial", "ScrollBar", "ScrollIndicator", "TextField", "TextArea", "ComboBox",
        "SpinBox", "Tumbler", "Menu", "MenuItem", "MenuSeparator", "MenuBar", "MenuBarItem", "ToolTip",
        "ProgressBar", "BusyIndicator", "Dialog", "DialogButtonBox", "Drawer", "Label", "TabBar",
        "TabButton", "ToolBar", "ToolSeparator", "Frame", "GroupBox", "PageIndicator"
    ]

    // Every use of a drawn stock control in one QML file, as "path:line: Type".
    function bareControls(path, text) {
        const found = []
        const lines = text.split("\n")
        // The names the file reaches the controls by: bare, or through an alias; any alias
        // of the templates, whose types have no look at all.
        const prefixes = []
        let templates = null
        for (const line of lines) {
            const m = /^\s*import\s+QtQuick\.(Controls(?:\.\w+)?|Templates)(?:\s+[\d.]+)?(?:\s+as\s+(\w+))?/.exec(line)
            if (!m)
                continue
            if (m[1] === "Templates")
                templates = m[2] ?? ""
            else
                prefixes.push(m[2] ? m[2] + "." : "")
        }
        lines.forEach((line, i) => {
            const code = line.replace(/\/\/.*$/, "")
            for (const prefix of prefixes) {
                const re = new RegExp("(?:^|[^\\w.])" + prefix.replace(".", "\\.") + "(" + testCase.drawn.join("|") + ")\\s*\\{")
                const m = re.exec(code)
                if (m)
                    found.push(path + ":" + (i + 1) + ": " + prefix + m[1])
            }
            if (templates !== null) {
                const m = new RegExp("(?:^|[^\\w.])" + (templates ? templates + "\\." : "") + "([A-Z]\\w*)\\s*\\{").exec(code)
                if (m && (templates || testCase.drawn.includes(m[1])))
                    found.push(path + ":" + (i + 1) + ": template " + m[1])
            }
        })
        return found
    }

    function test_findsWhatItLooksFor_data() {
        return [
            { tag: "bare", text: "import QtQuick.Controls\nItem {\n    Switch {}\n}", found: ["f.qml:3: Switch"] },
            { tag: "aliased", text: "import QtQuick.Controls as C\nItem { C.Slider { } }", found: ["f.qml:2: C.Slider"] },
            { tag: "a style's own", text: "import QtQuick.Controls.Basic\nLabel { text: \"x\" }", found: ["f.qml:2: Label"] },
            { tag: "templates", text: "import QtQuick.Templates as T\nT.Button {}", found: ["f.qml:2: template Button"] },
            { tag: "attached and ours", text: "import QtQuick.Controls\nFlickable {\n    ScrollBar.vertical: AppScrollBar {}\n    AppSwitch {}\n}", found: [] },
            { tag: "structural", text: "import QtQuick.Controls\nAbstractButton { contentItem: Item {} }\nPopup {}", found: [] },
            { tag: "commented out", text: "import QtQuick.Controls\n// Switch {}\nItem {}", found: [] },
            { tag: "no import", text: "import QtQuick\nItem { Switch {} }", found: [] },
        ]
    }
    function test_findsWhatItLooksFor(data) {
        compare(bareControls("f.qml", data.text), data.found)
    }

    function test_noStockControlOutsideCommon() {
        const faults = []
        for (const file of Fixture.sourceFiles(["*.qml"])) {
            if (file.path.startsWith("common/"))
                continue
            faults.push(...bareControls(file.path, file.text))
        }
        compare(faults, [], "stock controls outside Lumora.Common")
    }
}
