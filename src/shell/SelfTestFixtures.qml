pragma Singleton
import QtQuick
import Lumora.Common

// Sample properties for screens that need a theme or a list to show.
QtObject {
    function sampleTheme() {
        if (JsonLists.favoritesList.count > 0)
            return JsonLists.favoritesList.get(0)
        return Themes.made("Sample", "white", "#2F6FED")
    }
    function sampleApp() {
        if (JsonLists.appList.count > 0)
            return JsonLists.appList.get(0)
        return { id: "00000000-0000-4000-8000-000000000002", iconName: "", appName: "", isSystemIcon: true,
                 isExtraLarge: false }
    }
    function propertiesFor(name) {
        switch (name) {
        case "DetailedThemeView":
        case "DetailedMyThemeView":
            return { theme: sampleTheme() }
        case "SaveShortcutView":
            return { theme: sampleTheme(), customApp: sampleApp() }
        case "AllCategoryView":
        case "CompactCategoryDetailView":
            return { categoryName: "Sample", categoryList: [sampleTheme()] }
        case "EditAppView":
            return { customApp: JsonLists.appList.count > 0 ? JsonLists.appList.get(0)
                     : { id: "00000000-0000-4000-8000-000000000002", iconName: "phone.fill",
                          isSystemIcon: true, appName: "Phone" } }
        default:
            return {}
        }
    }
}
