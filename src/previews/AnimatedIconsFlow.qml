import QtQuick
import Lumora.Common
import Lumora.Previews

// Three endless bands of one theme's tiles (the installed-theme screen).
IconBands {
    id: root

    required property theme theme

    bands: [
        IconBandModel {
            themes: [root.theme]
            symbols: ["message.fill", "gearshape.fill", "envelope.fill", "phone.fill", "video.fill"]
        },
        IconBandModel {
            themes: [root.theme]
            symbols: ["cloud.sun.fill", "camera.fill", "safari.fill", "photo.fill.on.rectangle.fill", "map.fill"]
        },
        IconBandModel {
            themes: [root.theme]
            symbols: ["newspaper.fill", "alarm.fill", "cart.fill", "calendar", "mic.fill"]
        }
    ]
}
