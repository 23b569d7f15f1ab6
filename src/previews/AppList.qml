import QtQuick
import QtQuick.Controls
import Lumora.Common
import Lumora.Previews

// The user's apps drawn in the theme (or neutral), under the mock home screen. The
// add link comes first, then one row per app; app editing opens by name, once its
// screens are registered.
ListView {
    id: root

    required property bool themePreview
    required property theme theme
    required property bool showMockup
    // Edit mode: each row leads with a delete control and moves by its grip; the rows do
    // not open the app's screen meanwhile.
    property bool editing: false

    readonly property AppListModel apps: JsonLists.appList
    // The mock home screen shows only with apps, when asked for, not hidden in the
    // settings, and never on a tablet.
    readonly property bool showsMock: apps.count > 0 && showMockup && !Preferences.hideMockupPreview && !Device.isTablet
    // The row being dragged by its grip (-1: none) and where it would land.
    property int draggedIndex: -1
    property int dropIndex: -1
    property bool dragging: false

    clip: true
    model: root.apps
    boundsBehavior: Flickable.StopAtBounds

    // The header and the rows hand components on (a Loader builds each row's label), and
    // Qt 6.4 cannot bind those; its qmllint counts the ids they read as unqualified.
    // qmllint disable unqualified
    header: Column {
        width: ListView.view ? ListView.view.width : 0
        // Known at once (a Column measures later), so the list starts at its top.
        height: mockSection.height + addRow.height + desktopRow.height

        Item {
            id: mockSection
            objectName: "mockupSection"
            visible: root.showsMock
            width: parent.width
            // From the rule, not from `visible`: a page under another screen is hidden, and
            // a header that shrank then left the list scrolled when the page came back.
            height: root.showsMock ? Style.margin + 260 : 0

            FlatLinkStyle {
                objectName: "mockupLink"
                text: qsTr("Wallpaper")
                anchors.horizontalCenter: parent.horizontalCenter
                y: Style.margin
                width: 300
                height: 260
                enabled: Router.has("WallpaperSettingsView")
                onClicked: Router.push("WallpaperSettingsView", {})
                contentItem: Item {
                    SoftGlow {
                        anchors.centerIn: parent
                        width: 400 + 200
                        height: 280 + 200
                        rectWidth: 400
                        rectHeight: 280
                        blurRadius: 50
                        color: Style.firstColor
                    }
                    TopHalfMockup {
                        objectName: "topHalfMockup"
                        anchors.centerIn: parent
                        theme: root.theme
                        testMode: false
                    }
                }
            }
        }

        ListRow {
            id: addRow
            objectName: "addAppRow"
            text: qsTr("Add App")
            width: parent.width
            enabled: Router.has("NewAppView")
            onClicked: Router.push("NewAppView", {})
            label: Component { AddAppButton {} }
        }
        ListRow {
            id: desktopRow
            objectName: "addDesktopAppsRow"
            text: qsTr("Add Apps from This Desktop")
            width: parent.width
            enabled: Router.has("DesktopAppsView")
            onClicked: Router.push("DesktopAppsView", {})
            label: Component { AddAppButton { text: qsTr("Add Apps from This Desktop") } }
        }
    }

    // Each row swipes left to delete its app and moves: by its grip in edit mode, held and
    // dragged outside it, and by Alt+Up / Alt+Down when focused; the store writes the file
    // at once.
    delegate: EditableRow {
        id: editable
        required property string appName
        required property var customApp
        width: ListView.view.width
        count: root.count
        title: editable.appName
        editing: root.editing
        draggedIndex: root.draggedIndex
        dropIndex: root.dropIndex
        animatesRoom: root.dragging
        onDragMoved: (index, position) => {
            root.dragging = true
            root.draggedIndex = index
            root.dropIndex = position
        }
        onDragEnded: {
            root.dragging = false
            root.draggedIndex = -1
            root.dropIndex = -1
        }
        onDeleteRequested: offset => JsonLists.deleteAppsAt([offset])
        onMoveRequested: (offsets, destination) => JsonLists.moveAppsAt(offsets, destination)
        onTapped: if (row.enabled) row.clicked()

        ListRow {
            id: row
            objectName: "appRow:" + editable.appName
            text: editable.appName
            width: editable.contentWidth
            enabled: Router.has("EditAppView") && !root.editing
            showsDisclosure: !root.editing
            down: row.pressed || editable.pressing
            Keys.onUpPressed: event => editable.moveByKey(event, -1)
            Keys.onDownPressed: event => editable.moveByKey(event, 1)
            onClicked: Router.push("EditAppView", { customApp: editable.customApp })
            label: Component {
                CustomAppRow {
                    themePreview: root.themePreview
                    customApp: editable.customApp
                    theme: root.theme
                    fixedSize: 36
                    fixedBackground: 65
                }
            }
        }
    }

    // qmllint enable unqualified

    // Room for the last rows to scroll clear of the button over the list.
    footer: Item {
        objectName: "appListSpacer"
        width: ListView.view ? ListView.view.width : 0
        height: root.apps.count >= 4 ? 80 : 0 // qmllint disable unqualified
    }
}
