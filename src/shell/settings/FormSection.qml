import QtQuick
import Lumora.Common

// One group of a form: an optional header, the rows on a rounded card, an optional
// footer (a text, or any item put in `footerItem`).
Column {
    id: root

    property string header
    property string footer
    default property alias rows: card.data
    property alias footerItem: footerHolder.data

    width: parent ? parent.width : 0
    spacing: 6

    Text {
        visible: root.header !== ""
        x: Style.margin * 2
        width: root.width - Style.margin * 4
        text: root.header.toUpperCase()
        color: Style.secondaryLabel
        font.pixelSize: Style.footnote
    }
    Rectangle {
        x: Style.margin
        width: root.width - Style.margin * 2
        height: card.height
        radius: 10
        color: Style.elevatedBackground
        clip: true

        Column {
            id: card
            width: parent.width
        }
    }
    Text {
        visible: root.footer !== ""
        x: Style.margin * 2
        width: root.width - Style.margin * 4
        text: root.footer
        wrapMode: Text.WordWrap
        color: Style.secondaryLabel
        font.pixelSize: Style.footnote
    }
    Item {
        id: footerHolder
        x: Style.margin * 2
        width: root.width - Style.margin * 4
        height: childrenRect.height
        visible: children.length > 0
    }
}
