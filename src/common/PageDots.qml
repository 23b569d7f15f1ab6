import QtQuick
import QtQuick.Controls
import Lumora.Common

// Which page of a swiped set is shown: a dot a page, the current one strong, always on a
// capsule of its own so it reads over any page.
PageIndicator {
    id: root

    interactive: false
    background: Rectangle {
        radius: height / 2
        color: Style.dark ? Qt.rgba(1, 1, 1, 0.15) : Qt.rgba(0, 0, 0, 0.12)
    }
    // The indicator hands its dots `index` through their context, which Qt 6.4's qmllint
    // counts as unqualified.
    delegate: Rectangle {
        implicitWidth: 8
        implicitHeight: 8
        radius: 4
        color: Style.label
        opacity: index === root.currentIndex ? 0.9 : 0.3 // qmllint disable unqualified
    }
}
