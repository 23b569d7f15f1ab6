pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common
import QtQuick.Controls

// A screen on a navigation stack: a navigation bar with the back control, the title
// (large or inline) and toolbar items at the leading and trailing edges.
//
// A screen that scrolls names its scroll view in `flickable` and adds `titleInset` to
// the view's top margin: the large title then sits at the top of the content and
// scrolls away with it, and the bar shows the inline title on its own background.
// A screen with an inline title names its scroll view too, for the bar's background.
Page {
    id: root

    Accessible.name: root.title

    property bool largeTitle: true
    property Flickable flickable: null
    default property alias content: body.data
    // Toolbar items; the leading ones give way to the back control on pushed screens.
    property alias leadingItems: leadingRow.data
    property alias trailingItems: trailingRow.data
    readonly property bool canGoBack: root.StackView.index > 0
    readonly property string previousTitle: {
        const view = root.StackView.view
        if (!view || root.StackView.index < 1)
            return ""
        const below = view.get(root.StackView.index - 1, StackView.DontLoad)
        return below && below.title ? below.title : ""
    }

    readonly property real largeTitleHeight: 52
    readonly property bool scrollingTitle: root.largeTitle && root.flickable !== null
    // Room the scroll view leaves above its content for the large title.
    readonly property real titleInset: root.scrollingTitle ? root.largeTitleHeight : 0
    // How far the content has scrolled from its top.
    readonly property real scrolled: root.flickable ? Math.max(0, root.flickable.contentY + root.flickable.topMargin) : 0
    // The large title has gone under the bar: the bar takes over with the inline title.
    readonly property bool collapsed: root.scrollingTitle && root.scrolled >= root.largeTitleHeight - 8
    readonly property bool showsInlineTitle: !root.largeTitle || root.collapsed

    // The screen is the top of the stack the user sees (not covered, not on its way
    // in or out). `appeared` follows each time that becomes true; a screen shown outside
    // a stack (tests, screenshots) appears once, when it is complete.
    readonly property bool onScreen: root.StackView.view
                                     ? root.StackView.status === StackView.Active && root.StackView.view === Router.currentStack
                                     : root.standalone
    // Set once complete; a page popped off its stack loses its view but is no standalone.
    property bool standalone: false
    signal appeared()
    // Announced once the event that showed the screen is over, and only if it is still
    // shown then: a page that a save pushes and pops again in one go never appears.
    onOnScreenChanged: if (root.onScreen) appearanceTimer.restart()
    // Per page: Qt.callLater merges calls of one method across pages into a single call.
    Timer {
        id: appearanceTimer
        interval: 0
        onTriggered: if (root.onScreen) root.appeared()
    }
    Component.onCompleted: root.standalone = !root.StackView.view

    function goBack() {
        const view = root.StackView.view
        if (view instanceof NavigationStack)
            view.goBack()
        else if (view)
            view.pop()
    }

    background: Rectangle { color: Style.background }

    header: Item {
        implicitHeight: bar.height + (root.largeTitle && !root.scrollingTitle ? root.largeTitleHeight : 0)

        Item {
            id: bar
            objectName: "navigationBar"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 44

            // The bar's own background, once content scrolls beneath it.
            Rectangle {
                objectName: "barBackground"
                anchors.fill: parent
                visible: root.flickable !== null && root.scrolled > 0
                color: Style.background
                Rectangle { anchors.fill: parent; color: Style.thinMaterial }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: Style.separator
                    opacity: root.scrollingTitle && !root.collapsed ? root.scrolled / root.largeTitleHeight : 1
                }
            }

            ToolbarGroup {
                id: backGroup
                anchors { left: parent.left; leftMargin: Style.margin; verticalCenter: parent.verticalCenter }
                visible: root.canGoBack
                BackControl {
                    objectName: "backControl"
                    previousTitle: root.previousTitle
                    onClicked: root.goBack()
                }
            }
            // Shown whenever the screen has no back control; an item inside decides for
            // itself whether it is visible. (Hiding the group by what it holds would
            // hide it for good: a covered page's children all read as invisible.)
            ToolbarGroup {
                id: leadingGroup
                anchors { left: parent.left; leftMargin: Style.margin; verticalCenter: parent.verticalCenter }
                visible: !root.canGoBack
                Row {
                    id: leadingRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                }
            }
            Text {
                id: inlineTitle
                objectName: "inlineTitle"
                // Centred on the bar, as the platform does, however wide the controls on
                // either side: a title that would run into them is shortened instead.
                readonly property real leftEdge: Style.margin + Math.max(backGroup.visible ? backGroup.width : 0,
                                                                              leadingGroup.visible && leadingGroup.hasItems ? leadingGroup.width : 0) + 8
                readonly property real rightEdge: parent.width - Style.margin - (trailingGroup.hasItems ? trailingGroup.width + 8 : 0)
                readonly property real halfRoom: Math.min(parent.width / 2 - leftEdge, rightEdge - parent.width / 2)
                width: Math.max(0, Math.min(implicitWidth, 2 * halfRoom))
                x: (parent.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showsInlineTitle
                opacity: root.largeTitle ? Math.min(1, (root.scrolled - root.largeTitleHeight / 2) / (root.largeTitleHeight / 2)) : 1
                text: root.title
                elide: Text.ElideRight
                color: Style.label
                font.pixelSize: Style.headline
                font.weight: Font.DemiBold
            }
            ToolbarGroup {
                id: trailingGroup
                anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
                Row {
                    id: trailingRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                }
            }
        }
        // The large title of a screen that does not scroll stays under the bar.
        LargeTitle {
            visible: root.largeTitle && !root.scrollingTitle
            anchors { left: parent.left; right: parent.right; top: bar.bottom }
            text: root.title
        }
    }

    Item {
        id: body
        // The room under the bar, whether or not the bar is shown: a page hidden under
        // another screen is laid out without its bar, and a list that grew for that
        // moment came back scrolled elsewhere (clamped to the taller view's end).
        width: parent.width
        height: Math.max(0, root.availableHeight - (root.header ? root.header.implicitHeight + root.spacing : 0))
        // Scrolled content never draws over the bar.
        clip: true

        // The large title of a scrolling screen rides on top of its content.
        LargeTitle {
            z: 2
            visible: root.scrollingTitle && y > -height
            y: -root.scrolled
            width: parent.width
            text: root.title
        }
    }

    component LargeTitle: Text {
        objectName: "largeTitle"
        height: root.largeTitleHeight
        leftPadding: Style.margin
        rightPadding: Style.margin
        // Stated, so that a mirrored layout puts it on the right (the implicit alignment
        // follows the text's own direction instead).
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Style.label
        font.pixelSize: Style.largeTitle
        font.weight: Font.Bold
    }
}
