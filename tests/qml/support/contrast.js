.pragma library

// WCAG relative luminance and contrast ratio of Qt colours; a translucent foreground is
// laid over the opaque background first, as the screen shows it.
function luminance(c) {
    const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
}

function ratio(fg, bg) {
    const laid = Qt.rgba(fg.r * fg.a + bg.r * (1 - fg.a), fg.g * fg.a + bg.g * (1 - fg.a),
                         fg.b * fg.a + bg.b * (1 - fg.a), 1)
    const a = luminance(laid), b = luminance(bg)
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
}
