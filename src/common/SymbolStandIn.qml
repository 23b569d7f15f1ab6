import QtQuick

// Draws a system symbol by name until the symbol renderer is available.
Text {
    id: root
    property string name
    property real size: 17
    property real weight: Font.Normal

    readonly property var glyphs: ({
        "gear": "⚙", "gear.circle.fill": "⚙", "plus": "+", "plus.circle.fill": "⊕",
        "line.3.horizontal.decrease": "≡", "line.3.horizontal.decrease.circle.fill": "≡",
        "xmark": "✕", "xmark.circle.fill": "✕", "sparkles": "✦", "paintbrush.fill": "✎",
        "sparkles.rectangle.stack.fill": "✦", "square.stack.fill": "❏", "chevron.left": "‹",
        "chevron.right": "›", "phone.fill": "✆", "message.fill": "✉", "camera.fill": "◉",
        "cloud.sun.fill": "☀", "envelope.fill": "✉", "gearshape.fill": "⚙", "film.stack.fill": "▤",
        "photo.fill.on.rectangle.fill": "▣", "checkmark": "✓"
    })
    text: root.glyphs[root.name] ?? "●"
    font.pixelSize: root.size
    font.weight: root.weight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
