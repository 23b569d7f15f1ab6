import QtQuick
import Lumora.Common

// A form row labelled by a settings row: the white symbol on its coloured tile and the
// title. Outside links write the title in the "TextColor" asset.
FormRow {
    id: root

    property string symbol
    property color tileColor: Style.gray
    property string title

    text: root.title
    contentItem: SettingsRow {
        image: root.symbol
        rectColor: root.tileColor
        title: root.title
        titleColor: root.accessory === "outside" ? Style.named("TextColor") : Style.label
    }
}
