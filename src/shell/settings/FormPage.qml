import QtQuick
import Lumora.Common

// A screen of grouped sections on the grouped background, scrolling under its title.
ScreenPage {
    id: root

    default property alias sections: column.data
    flickable: scroller
    background: Rectangle { color: Style.groupedBackground }

    Flickable {
        id: scroller
        objectName: "formScroller"
        anchors.fill: parent
        topMargin: root.titleInset
        contentHeight: column.height + Style.margin * 2
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            y: Style.margin
            width: scroller.width
            spacing: 28
        }
    }
}
