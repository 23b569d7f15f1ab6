import QtQuick
import Lumora.Common
import QtQuick.Controls

// A screen on a navigation stack: a navigation bar with the back control, the title
// (large or inline) and toolbar items at the leading and trailing edges.
Page {
    id: root

    property bool largeTitle: true
    // Toolbar items; the leading ones give way to the back control on pushed screens.
    default property alias content: body.data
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

    function goBack() {
        const view = root.StackView.view
        if (view && view.goBack)
            view.goBack()
        else if (view)
            view.pop()
    }

    background: Rectangle { color: Colors.background }

    header: Item {
        implicitHeight: 44 + (root.largeTitle ? 52 : 0)

        Item {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 44

            ToolbarGroup {
                id: backGroup
                anchors { left: parent.left; leftMargin: Typography.margin; verticalCenter: parent.verticalCenter }
                visible: root.canGoBack
                BackControl {
                    objectName: "backControl"
                    previousTitle: root.previousTitle
                    onClicked: root.goBack()
                }
            }
            ToolbarGroup {
                id: leadingGroup
                anchors { left: parent.left; leftMargin: Typography.margin; verticalCenter: parent.verticalCenter }
                visible: !root.canGoBack && leadingRow.visibleChildren.length > 0
                Row {
                    id: leadingRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                }
            }
            Text {
                anchors.centerIn: parent
                // Centred, so it keeps clear of the wider of the two toolbar sides.
                readonly property real side: Math.max(backGroup.visible ? backGroup.width : 0,
                                                      leadingGroup.visible ? leadingGroup.width : 0,
                                                      trailingGroup.visible ? trailingGroup.width : 0)
                width: Math.max(0, parent.width - 2 * (side + Typography.margin + 8))
                visible: !root.largeTitle
                text: root.title
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Colors.label
                font.pixelSize: Typography.headline
                font.weight: Font.DemiBold
            }
            ToolbarGroup {
                id: trailingGroup
                anchors { right: parent.right; rightMargin: Typography.margin; verticalCenter: parent.verticalCenter }
                visible: trailingRow.visibleChildren.length > 0
                Row {
                    id: trailingRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                }
            }
        }
        Text {
            objectName: "largeTitle"
            visible: root.largeTitle
            anchors { left: parent.left; right: parent.right; top: bar.bottom; leftMargin: Typography.margin; rightMargin: Typography.margin }
            height: 52
            verticalAlignment: Text.AlignVCenter
            text: root.title
            elide: Text.ElideRight
            color: Colors.label
            font.pixelSize: Typography.largeTitle
            font.weight: Font.Bold
        }
    }

    Item {
        id: body
        anchors.fill: parent
    }
}
