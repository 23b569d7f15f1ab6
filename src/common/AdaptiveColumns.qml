import QtQml

// The one rule for adaptive columns: as many columns of at least `minimumColumnWidth` as
// `width` holds with `spacing` between them (never fewer than one), sharing the width.
QtObject {
    property real width: 0
    property real minimumColumnWidth: 80
    property real spacing: 8

    readonly property int columns: Math.max(1, Math.floor((width + spacing) / (minimumColumnWidth + spacing)))
    readonly property real columnWidth: Math.max(0, (width - (columns - 1) * spacing) / columns)
}
