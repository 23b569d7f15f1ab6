pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lumora.Common
import Lumora.Previews

// "My Themes": the installed themes, newest first, with the menu that opens the gallery
// and the editor, and the filter to the themes made in the editor.
ScreenPage {
    id: root
    objectName: "MyThemesGalleryView"
    title: qsTr("My Themes")
    flickable: grid

    // "allThemes" or "customThemes".
    property string filterMode: "allThemes"
    property bool showVireoPromotion: false
    readonly property int shownLimit: 50
    // The most recently installed themes (the list keeps installation order, oldest
    // first), newest first; for "customThemes" only those made in the editor.
    readonly property ThemeFilterModel shownThemes: ThemeFilterModel {
        sourceModel: JsonLists.favoritesList
        newestFirst: true
        limit: root.shownLimit
        filter: root.filterMode === "customThemes" ? ThemeFilterModel.CustomThemes : ThemeFilterModel.AllThemes
    }

    function offerPromotion() {
        if (Preferences.appLaunchCount > 1 && JsonLists.favoritesList.count > 0 && !Preferences.hasShownVireoPromotion)
            root.showVireoPromotion = true
    }
    onAppeared: root.offerPromotion()

    function setFilter(mode) {
        if (mode === root.filterMode)
            return
        root.filterMode = mode
        Haptics.play("selection")
        Signals.sendSignal("ThemeFilterSet", { filterType: mode })
    }

    // The promotion's own answers end here; swiping the sheet away does not.
    function promotionAnswered() {
        Preferences.hasShownVireoPromotion = true
        Signals.sendSignal("VireoPromotionShown", {})
    }

    leadingItems: [
        SettingsLink { anchors.verticalCenter: parent ? parent.verticalCenter : undefined }
    ]
    trailingItems: [
        HapticButtonStyle {
            id: addButton
            objectName: "addMenuButton"
            text: qsTr("Add Theme")
            feedbackStyle: "light"
            focusRound: true
            width: 28
            height: 28
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            contentItem: SymbolImage {
                name: Device.usesGlass ? "plus" : "plus.circle.fill"
                size: 24
                color: Device.usesGlass ? Style.label : Style.named("TextColor")
            }
            onClicked: addMenu.popup(addButton, 0, addButton.height)

            SymbolMenu {
                id: addMenu
                objectName: "addMenu"
                SymbolMenuItem {
                    objectName: "galleryEntry"
                    text: qsTr("Gallery")
                    symbol: "sparkles.rectangle.stack.fill"
                    enabled: Router.has("GalleryView")
                    onTriggered: Navigation.pushGallery(JsonLists)
                }
                SymbolMenuItem {
                    objectName: "customThemeEntry"
                    text: qsTr("Custom Theme")
                    symbol: "paintbrush.fill"
                    enabled: Router.has("CustomThemeView")
                    onTriggered: Navigation.pushCustomTheme()
                }
                SymbolMenuItem {
                    objectName: "importThemeEntry"
                    text: qsTr("Import Theme…")
                    symbol: "square.and.arrow.down"
                    onTriggered: themeFileChooser.open()
                }
            }
            // The opened theme's preview (or a refusal) follows from ThemeFiles' signals.
            FileChooser {
                id: themeFileChooser
                objectName: "themeFileChooser"
                title: qsTr("Import Theme")
                nameFilters: [qsTr("Theme files (*%1)").arg(ThemeFiles.suffix)]
                onChosen: file => ThemeFiles.open(file)
            }
        },
        HapticButtonStyle {
            id: filterButton
            objectName: "filterMenuButton"
            text: qsTr("Filter")
            feedbackStyle: "light"
            focusRound: true
            width: 28
            height: 28
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            contentItem: SymbolImage {
                name: Device.usesGlass ? "line.3.horizontal.decrease" : "line.3.horizontal.decrease.circle.fill"
                size: 24
                color: Device.usesGlass ? Style.label : Style.named("TextColor")
            }
            onClicked: filterMenu.popup(filterButton, 0, filterButton.height)

            SymbolMenu {
                id: filterMenu
                objectName: "filterMenu"
                SymbolMenuItem {
                    objectName: "filterAll"
                    text: qsTr("Filter All")
                    symbol: "square.stack.fill"
                    chosen: root.filterMode === "allThemes"
                    onTriggered: root.setFilter("allThemes")
                }
                SymbolMenuItem {
                    objectName: "filterCustom"
                    text: qsTr("Filter Custom")
                    symbol: "paintbrush.fill"
                    chosen: root.filterMode === "customThemes"
                    onTriggered: root.setFilter("customThemes")
                }
            }
        }
    ]

    // Only while the filter leaves nothing to show; the grid below it is then empty.
    Item {
        y: root.titleInset
        width: parent.width
        height: 600
        visible: root.shownThemes.count === 0
        Column {
            objectName: "emptyState"
            anchors.centerIn: parent
            spacing: Style.spacing
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No themes found 👀")
                color: Style.label
                font.pixelSize: Style.title2
                font.weight: Font.Bold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Try a different filter.")
                color: Style.gray
                font.pixelSize: Style.headline
            }
        }
    }

    AdaptiveGridView {
        id: grid
        objectName: "myThemesGrid"
        height: parent.height
        minimumColumnWidth: 165
        itemHeight: 200 + 20
        topMargin: Style.margin + root.titleInset
        model: root.shownThemes
        delegate: Item {
            id: cell
            required property theme theme
            width: grid.cellWidth
            height: grid.cellHeight
            AbstractButton {
                objectName: "myThemeCell"
                Accessible.name: cell.theme.title
                Accessible.description: qsTr("theme")
                x: (grid.columnWidth - width) / 2
                width: 176
                height: 200
                background: null
                padding: 0
                enabled: Router.has("DetailedMyThemeView")
                opacity: pressed ? 0.7 : 1.0
                onClicked: {
                    Haptics.play("medium")
                    Navigation.pushDetailedMyTheme(cell.theme)
                }
                contentItem: CardWithShadow {
                    ThumbnailPreview { theme: cell.theme }
                }
            }
        }
    }

    FullScreenCover {
        objectName: "promotionCover"
        sheet: true
        open: root.showVireoPromotion && Router.has("VireoPromotionView")
        onClosed: root.showVireoPromotion = false
        // Asked for only when it shows: that screen's code is not needed at start.
        content: root.showVireoPromotion ? Router.component("VireoPromotionView") : null
        contentProperties: ({ manualDismiss: root.promotionAnswered, close: () => { root.showVireoPromotion = false } })
    }
}
