pragma Singleton
import QtQuick
import Lumora.Common

// The gallery's categories in display order, with their themes from the catalogue. The
// catalogue never changes, so the lists are looked up once.
QtObject {
    id: root

    // Title shown, catalogue list.
    readonly property var order: [
        ["Duotone", "DuotoneThemes"], ["Hand-Drawn", "DrawnThemes"], ["Floral", "FloralThemes"],
        ["Abstract", "AbstractThemes"], ["Nature", "NatureThemes"], ["Retro Waves", "LiquidThemes"],
        ["Dark Mode", "DarkModeThemes"], ["Gradients", "GradientThemes"], ["Glitter", "GlitterThemes"],
        ["Stripes", "StripedThemes"], ["Solid Colors", "SolidThemes"], ["Pride", "PrideThemes"]
    ]

    readonly property ThemeListModel featured: Catalog.model("FeaturedThemes")
    // [{ title, themes: ThemeListModel }] in display order.
    readonly property var categories: root.order.map(entry => ({ title: entry[0], themes: Catalog.model(entry[1]) }))

    function category(title) {
        return root.categories.find(c => c.title === title) ?? null
    }
}
