import QtQuick
import Lumora.Common
import Lumora.Previews

// Three endless bands of eighteen fixed themes, one tile each (the empty My Themes screen).
IconBands {
    id: root

    // [symbol, title, glyph colour, background ("picture:X" or a colour), foreground]
    readonly property var table: [
        [["gearshape.fill", "Golden Clouds", "FFFFFF", "picture:GoldenClouds", ""],
         ["message.fill", "Vines", "553d34", "f1d0a4", "DrawnVines"],
         ["envelope.fill", "Leaves", "FFFFFF", "picture:Leaves", ""],
         ["video.fill", "Experiment A", "F2E1AC", "63A69F", ""],
         ["message.fill", "Brickwork", "FFFFFF", "picture:Brickwork", ""],
         ["phone.fill", "Red Fluid Art", "FFFFFF", "picture:redfluidspiral", ""]],
        [["cloud.sun.fill", "Blurred Light", "FFFFFF", "picture:Blurred Light", ""],
         ["camera.fill", "Blush", "FFFFFF", "picture:Blush", ""],
         ["safari.fill", "Pixie", "67853f", "e9e0ce", ""],
         ["photo.on.rectangle.fill", "Blue Daisies", "51a5f0", "ffffff", "Blue Daisies"],
         ["alarm.fill", "Neon Sky", "FFFFFF", "picture:NeonSky", ""],
         ["map.fill", "Neon Circles", "FFFFFF", "picture:Neon Circles", ""]],
        [["newspaper.fill", "Orange Fiber", "FFFFFF", "picture:Orange Fiber", ""],
         ["alarm.fill", "Conifers", "FFFFFF", "picture:Conifers", ""],
         ["cart.fill", "Verdant Checkerboard", "294C28", "picture:VerdantChessboard", ""],
         ["calendar", "Molten Water", "FFFFFF", "picture:MoltenWater", ""],
         ["camera.fill", "Purple Disks", "FFFFFF", "picture:Purple Disks", ""],
         ["mic.fill", "Roses", "FFFFFF", "picture:Roses", ""]]
    ]

    // A theme made in code: every optional field set as the catalogue sets it.
    function made(row): theme {
        const picture = row[3].startsWith("picture:")
        return Themes.made(row[1], "#" + row[2], picture ? "white" : "#" + row[3])
            .withBackgroundPicture(picture ? row[3].slice(8) : "")
            .withForeground(row[4])
    }

    bands: [
        IconBandModel { themes: root.table[0].map(root.made); symbols: root.table[0].map(row => row[0]) },
        IconBandModel { themes: root.table[1].map(root.made); symbols: root.table[1].map(row => row[0]) },
        IconBandModel { themes: root.table[2].map(root.made); symbols: root.table[2].map(row => row[0]) }
    ]
}
