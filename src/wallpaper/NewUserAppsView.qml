import QtQuick
import QtQuick.Layouts
import Lumora.Common
import Lumora.Previews

// Where the introduction ends: the user's app list, and "Choose Theme" to the gallery
// (the split part to a new theme in the editor). Grey until the list has an app.
ScreenPage {
    id: root

    objectName: "NewUserAppsView"
    title: ""
    largeTitle: false

    readonly property theme placeholderTheme: Themes.made("", "white", "white")

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppListView {
            objectName: "newUserAppList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            theme: root.placeholderTheme
            themePreview: false
            showMockup: false
        }
        SplitRoundedBarButtonForNewUsers {
            objectName: "chooseThemeButton"
            Layout.fillWidth: true
            Layout.bottomMargin: 5
            text: qsTr("Choose Theme")
            sfsymbol: ""
            splitsymbol: "paintbrush.fill"
            color: JsonLists.appList.count > 0 ? Style.accent : Style.gray
        }
    }
}
