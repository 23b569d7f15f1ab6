import QtQuick

// One theme on the nine sample tiles.
IconGrid {
    id: root
    property var theme: ({})
    themeAt: function (index) { return root.theme }
}
