import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// A gallery row's title with its "See All" link to the whole list.
RowLayout {
    id: root

    property string gallerytitle
    property ThemeListModel gallerylist

    spacing: Style.spacing

    Text {
        text: root.gallerytitle
        Accessible.role: Accessible.Heading
        Accessible.name: text
        leftPadding: 15
        color: Style.named("TextColor")
        font.pixelSize: Style.title2
        font.weight: Font.Bold
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
    AbstractButton {
        id: seeAll
        objectName: "seeAll"
        padding: 0
        leftPadding: Style.margin
        rightPadding: Style.margin
        topPadding: 5
        bottomPadding: 5
        background: null
        text: qsTr("See All")
        Accessible.name: text
        Accessible.description: root.gallerytitle
        enabled: Router.has("AllCategoryView")
        contentItem: Text {
            text: seeAll.text
            color: Style.accent
            opacity: seeAll.pressed ? 0.5 : (seeAll.enabled ? 1 : 0.4)
            font.pixelSize: Style.body
        }
        onClicked: Navigation.pushCategoryDetail(root.gallerytitle, root.gallerylist.toList())
    }
}
