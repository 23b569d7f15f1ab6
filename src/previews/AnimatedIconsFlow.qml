import QtQuick
import Lumora.Common

// Three endless bands of one theme's tiles (the installed-theme screen).
IconBands {
    id: root

    required property theme theme

    readonly property var symbols: [
        ["message.fill", "gearshape.fill", "envelope.fill", "phone.fill", "video.fill"],
        ["cloud.sun.fill", "camera.fill", "safari.fill", "photo.fill.on.rectangle.fill", "map.fill"],
        ["newspaper.fill", "alarm.fill", "cart.fill", "calendar", "mic.fill"]
    ]

    bands: symbols.map(band => band.map(symbol => ({ theme: root.theme, symbol: symbol })))
}
