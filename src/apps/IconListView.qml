pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// The icon library: the built-in icons by row, the user's imported icons, a search over
// the built-in ones and a way to ask for more. Picking an icon writes the caller's
// selection and closes the library.
ScreenPage {
    id: root
    objectName: "IconListView"
    largeTitle: false
    // The bar takes its background once the rows scroll.
    flickable: scroller.contentItem as Flickable

    // The caller's icon name and system-symbol flag.
    property IconSelection selection: IconSelection {}
    property string searchText: ""
    property bool showSafari: false

    readonly property bool searching: root.searchText !== ""
    readonly property IconSearchModel results: IconSearchModel {
        sourceModel: IconLibrary.allIcons
        text: root.searchText
    }
    // Our own page with the symbol-request form.
    readonly property url symbolRequestForm: Addresses.symbolRequestForm

    // Each time the library comes on screen.
    function appear() {
        IconLibrary.rebuild()
        console.debug("Total # of icons: " + IconLibrary.allIcons.count)
    }
    function requestSymbols() {
        root.showSafari = !root.showSafari
        if (root.showSafari) {
            Links.openLink(root.symbolRequestForm)
            // The browser is outside the app; its page closing is not ours to see.
            root.showSafari = false
        }
    }

    property bool leftScreen: false
    // Later, not while this screen is still being completed: rebuilding resets the models
    // under the section repeaters, and Qt 6.4 crashes creating their buttons at that moment.
    Component.onCompleted: appearLater.start()
    Timer {
        id: appearLater
        interval: 0
        onTriggered: root.appear()
    }
    StackView.onDeactivated: root.leftScreen = true
    StackView.onActivating: {
        if (!root.leftScreen)
            return
        root.appear()
        custom.viewModel.loadIcons()
    }

    background: Rectangle { color: Style.background }

    // The search field sits under the navigation bar, above the rows.
    AppTextField {
        id: search
        objectName: "searchField"
        Accessible.name: placeholderText
        anchors { left: parent.left; right: parent.right; top: parent.top }
        placeholderText: qsTr("Search")
        symbol: "magnifyingglass"
        text: root.searchText
        onTextEdited: root.searchText = search.text
        leftInset: 16
        rightInset: 16
        topInset: 6
        bottomInset: 6
    }

    ScrollView {
        id: scroller
        objectName: "iconScroller"
        anchors { left: parent.left; right: parent.right; top: search.bottom; bottom: parent.bottom }
        contentWidth: availableWidth
        ScrollBar.vertical: AppScrollBar {
            parent: scroller
            x: scroller.width - width
            y: scroller.topPadding
            height: scroller.availableHeight
        }

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 0

            // Browse mode.
            Repeater {
                model: root.searching ? null : IconLibrary.sections
                delegate: IconListRowView {
                    selection: root.selection
                    Layout.fillWidth: true
                }
            }
            CustomImageView {
                id: custom
                objectName: "customIcons"
                visible: !root.searching
                selection: root.selection
                Layout.fillWidth: true
            }
            ProminentBarButton {
                objectName: "requestSymbols"
                visible: !root.searching
                text: qsTr("Request additional symbols")
                sfsymbol: "hand.raised.fill"
                glassHeight: 50
                barHeight: 50
                compactLabel: true
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Style.margin
                onClicked: root.requestSymbols()
            }

            // Search mode.
            IconGrid {
                objectName: "searchResults"
                visible: root.searching && root.results.count > 0
                icons: root.searching ? root.results : null
                selection: root.selection
                Layout.fillWidth: true
                // As far below the field as one section is below another.
                Layout.topMargin: 16
            }
        }
    }

    PictureDropArea {
        onPictureDropped: picture => custom.importDropped(picture)
    }

    ColumnLayout {
        objectName: "noResults"
        visible: root.searching && root.results.count === 0
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 4

        Text {
            text: qsTr("No results")
            color: Style.textColor
            font.pixelSize: Style.title2
            font.bold: true
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            text: qsTr("Try a different term.")
            color: Style.gray
            font.pixelSize: Style.body
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
