pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common
import Lumora.Editor

// The theme editor: a live preview, the name, the background (colour, picture or the
// stripes of a striped starting theme), the foreground, the symbol, opacity, shadow and
// the shared icon size; "Next" opens the preview with the theme built here. Opened blank
// or with a theme to remix (`remixing` and `startingTheme`). Every change can be undone back to the
// state the editor opened with.
ScreenPage {
    id: root

    objectName: "CustomThemeView"
    largeTitle: false
    // The bar takes its background once the form scrolls under it.
    flickable: scroller

    // A catalogue or wallpaper theme to start from, when remixing; else a blank theme.
    property bool remixing: false
    property theme startingTheme
    property bool showingAlert: false
    // Subtracted from the form's width to size its rows.
    readonly property real titleInset: 40
    readonly property real formWidth: scroller.width
    readonly property real linkRowWidth: Math.max(0, root.formWidth - root.titleInset)
    readonly property real controlRowWidth: Math.max(250, root.formWidth - root.titleInset)
    readonly property alias editor: draft

    function next() {
        if (draft.customThemeName === "") {
            root.showingAlert = true
            return
        }
        draft.endMerge()
        // A link, not a path value: the editor may itself sit above the path (a remix, the
        // first-run split button), and going back must land on it.
        Router.push("DetailedThemeView", { theme: draft.buildTheme(), customApp: null })
    }
    function openPicker(name) {
        draft.endMerge()
        Router.push(name, { editor: draft })
    }

    Component.onCompleted: {
        if (root.remixing)
            draft.startingTheme = root.startingTheme
        else
            draft.startBlank()
    }
    onAppeared: {
        if (Preferences.shareAnalytics)
            Signals.sendSignal("CustomThemeEditorOpened", {})
    }

    CustomThemeState {
        id: draft
    }

    trailingItems: [
        SymbolButton {
            objectName: "undoButton"
            symbol: "arrow.uturn.backward"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            Accessible.name: qsTr("Undo")
            enabled: draft.canUndo
            onClicked: draft.undo()
        },
        SymbolButton {
            objectName: "redoButton"
            symbol: "arrow.uturn.forward"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            Accessible.name: qsTr("Redo")
            enabled: draft.canRedo
            onClicked: draft.redo()
        }
    ]

    Shortcut {
        sequence: "Ctrl+Z"
        enabled: root.onScreen
        onActivated: draft.undo()
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        enabled: root.onScreen
        onActivated: draft.redo()
    }

    Flickable {
        id: scroller
        objectName: "editorScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: form.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: AppScrollBar {}

        ColumnLayout {
            id: form
            width: scroller.width
            spacing: 12

            ThemedIconPreview {
                objectName: "livePreview"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Style.margin
                theme: draft.theme
                iconName: "phone.fill"
                isSystemIcon: true
                size: 170
                glyphSize: 104
                radius: 30
            }

            // Said, never enforced: the user may want a quiet symbol. Its line under the
            // preview is kept whether it shows or not, so no row moves under the pointer
            // while colours are tried.
            Item {
                Layout.fillWidth: true
                // The text's height, not the row's: a hidden row measures nothing.
                Layout.preferredHeight: Math.max(16, noteText.implicitHeight)
                Layout.topMargin: -6
                Layout.bottomMargin: -6
                RowLayout {
                    id: note
                    objectName: "legibilityNote"
                    visible: draft.lowContrast
                    spacing: 6
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, root.linkRowWidth)
                    SymbolImage {
                        name: "exclamationmark.triangle.fill"
                        size: 16
                        color: Style.logoOrange
                    }
                    Text {
                        id: noteText
                        text: qsTr("The symbol may be hard to see on this background.")
                        color: Style.secondaryLabel
                        font.pixelSize: Style.footnote
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                }
            }

            NameField {
                id: nameField
                objectName: "themeNameField"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                Layout.leftMargin: Style.margin
                Layout.rightMargin: Style.margin
                Layout.bottomMargin: 25
                placeholderText: qsTr("Theme Name")
                text: draft.customThemeName
                onTextEdited: draft.customThemeName = nameField.text
                onEditingFinished: draft.endMerge()
                // Undo and redo are the editor's, here too: the field's own history would
                // only know the name.
                Keys.onShortcutOverride: event => {
                    if (event.matches(StandardKey.Undo) || event.matches(StandardKey.Redo))
                        event.accepted = true
                }
                Keys.onPressed: event => {
                    if (event.matches(StandardKey.Undo)) {
                        draft.undo()
                        event.accepted = true
                    } else if (event.matches(StandardKey.Redo)) {
                        draft.redo()
                        event.accepted = true
                    }
                }
            }

            EditorSectionTitle {
                text: qsTr("Background")
                Layout.preferredWidth: root.linkRowWidth
                Layout.alignment: Qt.AlignHCenter
            }

            Repeater {
                model: draft.stripeCount
                delegate: ColorRow {
                    id: stripeRow
                    required property int index
                    objectName: "stripeRow" + (stripeRow.index + 1)
                    label: qsTr("Stripe ") + (stripeRow.index + 1)
                    color: draft.stripeColors[stripeRow.index]
                    Layout.preferredWidth: root.controlRowWidth
                    Layout.alignment: Qt.AlignHCenter
                    onPicked: c => { draft.setStripeColor(stripeRow.index, c) }
                }
            }

            ColorRow {
                objectName: "backgroundColorRow"
                visible: !draft.hasStripes && !draft.backgroundImage
                label: qsTr("Background Color")
                color: draft.backgroundColor
                Layout.preferredWidth: root.controlRowWidth
                Layout.alignment: Qt.AlignHCenter
                onPicked: c => { draft.backgroundColor = c }
            }

            LinkRow {
                objectName: "backgroundImageLink"
                visible: !draft.hasStripes
                enabled: Router.has("BackgroundListView")
                label: qsTr("Background Image")
                showsPreview: draft.imageName !== ""
                Layout.preferredWidth: root.linkRowWidth
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.openPicker("BackgroundListView")

                // The picture alone: a tile with no glyph.
                ThemedIconPreview {
                    objectName: "backgroundThumbnail"
                    theme: Themes.made("", "white", "white").withBackgroundPicture(draft.imageName)
                    iconName: ""
                    size: 40
                    radius: 10
                }
            }

            EditorSectionTitle {
                text: qsTr("Foreground")
                Layout.preferredWidth: root.linkRowWidth
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 10
            }

            LinkRow {
                objectName: "foregroundImageLink"
                enabled: Router.has("ForegroundImageListView")
                label: qsTr("Foreground Image")
                showsPreview: draft.hasForegroundPicture
                Layout.preferredWidth: root.linkRowWidth
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.openPicker("ForegroundImageListView")

                ThemedIconPreview {
                    objectName: "foregroundThumbnail"
                    theme: Themes.made("Theme", "#8E8E93", "transparent").withForeground(draft.foregroundName ?? "")
                    iconName: "phone.fill"
                    size: 45
                    glyphSize: 25
                    radius: 10
                }
            }

            EditorSectionTitle {
                text: qsTr("Symbol")
                Layout.preferredWidth: root.linkRowWidth
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 10
            }

            ColorRow {
                objectName: "symbolColorRow"
                visible: !draft.hasMask
                label: qsTr("Symbol Color")
                color: draft.iconColor
                Layout.preferredWidth: root.controlRowWidth
                Layout.alignment: Qt.AlignHCenter
                onPicked: c => { draft.iconColor = c }
            }

            LinkRow {
                objectName: "symbolImageLink"
                enabled: Router.has("SymbolImageListView")
                label: qsTr("Symbol Image")
                showsPreview: draft.hasMask
                Layout.preferredWidth: root.linkRowWidth
                Layout.alignment: Qt.AlignHCenter
                onClicked: root.openPicker("SymbolImageListView")

                UniversalIconRender {
                    objectName: "symbolThumbnail"
                    theme: Themes.made("Theme", "white", Style.alternative).withMaskedImage(draft.maskedImage ?? "")
                    customApp: ({ iconName: "phone.fill", isSystemIcon: true, appName: "Phone" })
                    backSize: 500
                    size: 30
                }
            }

            SliderRow {
                objectName: "opacityRow"
                label: qsTr("Opacity")
                leadingSymbol: "circle.dashed"
                trailingSymbol: "circle.fill"
                from: 0.5
                to: 1.0
                value: draft.opacity
                Layout.preferredWidth: root.controlRowWidth
                Layout.alignment: Qt.AlignHCenter
                onMoved: v => { draft.opacity = v }
                onReleased: draft.endMerge()
            }

            EditorRow {
                objectName: "shadowRow"
                visible: !draft.hasMask
                label: qsTr("Shadow")
                Layout.preferredWidth: root.controlRowWidth
                Layout.alignment: Qt.AlignHCenter
                AppSwitch {
                    id: shadowSwitch
                    objectName: "shadowSwitch"
                    Accessible.name: qsTr("Shadow")
                    checked: draft.shadow
                    onToggled: draft.shadow = shadowSwitch.checked
                }
            }

            SliderRow {
                objectName: "sizeRow"
                label: qsTr("Size")
                leadingSymbol: "arrow.up.right.and.arrow.down.left"
                trailingSymbol: "arrow.down.left.and.arrow.up.right"
                from: 75
                to: 115
                value: draft.iconSize
                Layout.preferredWidth: root.controlRowWidth
                Layout.alignment: Qt.AlignHCenter
                onMoved: v => { draft.iconSize = v }
                onReleased: draft.endMerge()
            }

            // Room for the last row to scroll above the floating "Next".
            Item {
                Layout.preferredHeight: 80
            }
        }
    }

    // "Next" floats over the bottom of the form: grey, and raising the alert, until the
    // theme has a name.
    ProminentBarButton {
        objectName: "nextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: glass ? 10 : 0
        width: glass ? 300 : Math.min(300, parent.width - 2 * Style.margin)
        glassWidth: 300
        glassHeight: 50
        barHeight: 50
        barBottomMargin: 10
        barColor: draft.customThemeName === "" ? Style.gray : Style.accent
        text: qsTr("Next")
        onClicked: root.next()
    }

    Alert {
        id: nameAlert
        objectName: "nameRequiredAlert"
        title: qsTr("Theme Name Required")
        buttons: [{ text: qsTr("OK"), role: "cancel", action: null }]
        onClosed: root.showingAlert = false
    }
    onShowingAlertChanged: root.showingAlert ? nameAlert.open() : nameAlert.close()
}
