.pragma library

// The themes My Themes shows: the `limit` most recently installed (the favourites list
// keeps installation order, oldest first), newest first; for "customThemes" only those
// made in the editor.
function mostRecent(favorites, filterMode, limit) {
    const out = []
    for (let i = favorites.length - 1; i >= 0 && out.length < limit; --i) {
        const theme = favorites[i]
        if (filterMode === "customThemes" && theme.isCustomTheme !== true)
            continue
        out.push(theme)
    }
    return out
}
