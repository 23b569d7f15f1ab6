import QtQuick
import Lumora.Common

// One group of a form: an optional header, the rows on a rounded card, an optional
// footer (a text, or any item put in `footerItem`).
Column {
    id: root

    property string header
    // Headers are set in capitals, unless the header is to read as written.
    property bool headerAsWritten: false
    property string footer
    default property alias rows: card.data
    property alias footerItem: footerHolder.data

    width: parent ? parent.width : 0
    spacing: 6

    Text {
        visible: root.header !== ""
        x: Style.margin * 2
        width: root.width - Style.margin * 4
        text: root.headerAsWritten ? root.header : root.header.toUpperCase()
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
            objectName: "formCard"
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
