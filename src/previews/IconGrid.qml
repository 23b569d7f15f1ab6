pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Common

// Three rows of three themed tiles with the fixed sample symbols. `themeAt(index)` gives
// each tile's theme; rows hold indices 6–8, 0–2 and 3–5, so that a category's first
// three themes sit in the middle row.
Column {
    id: root

    required property var themeAt

    readonly property var symbols: [
        ["message.fill", "camera.fill", "cloud.sun.fill"],
        ["envelope.fill", "phone.fill", "gearshape.fill"],
        ["film.stack.fill", "cloud.sun.fill", "photo.fill.on.rectangle.fill"]
    ]
    readonly property var indices: [[6, 7, 8], [0, 1, 2], [3, 4, 5]]

    spacing: Style.spacing

    Repeater {
        model: 3
        Row {
            id: gridRow
            required property int index
            spacing: Style.spacing
            Repeater {
                model: 3
                Item {
                    id: cell
                    required property int index
                    width: 65
                    height: 65
                    SoftShadow {
                        anchors.fill: parent
                        anchors.margins: -spread
                        cornerRadius: 20
                        shadowRadius: 4
                        color: Qt.rgba(0, 0, 0, 0.3)
                    }
                    ThemedIconPreview {
                        isSystemIcon: true
                        iconName: root.symbols[gridRow.index][cell.index]
                        theme: {
                            const themeAt = root.themeAt
                            return themeAt(root.indices[gridRow.index][cell.index])
                        }
                        glyphSize: 35
                        size: 65
                        radius: 20
                    }
                }
            }
        }
    }
}
