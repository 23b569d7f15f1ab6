import QtQuick
import Lumora.Common

// A picture or icon of a custom row: a tap chooses it, a hold asks to delete it. From the
// keyboard Tab and the grid's arrows reach it, Space or Return chooses it and Delete asks
// to delete it. The pointer goes through a TapHandler for its half-second hold, which a
// button's own press-and-hold (the platform's interval, near a second) would not give.
Item {
    id: root

    // What a screen reader calls it.
    property string name
    readonly property bool pressed: tap.pressed
    // It takes focus only from the keyboard (a tap gives none), so the ring always shows it.
    readonly property bool visualFocus: root.activeFocus

    signal chosen()
    signal deleteAsked()

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.name
    Accessible.description: qsTr("Hold it or press Delete to delete it.")
    Accessible.onPressAction: root.chosen()

    Keys.onSpacePressed: root.chosen()
    Keys.onReturnPressed: root.chosen()
    Keys.onEnterPressed: root.chosen()
    Keys.onDeletePressed: root.deleteAsked()

    TapHandler {
        id: tap
        // The press became a hold: its release must not also choose (the handler can
        // report a tap once the alert took the press away).
        property bool held: false
        longPressThreshold: 0.5
        dragThreshold: 10
        onPressedChanged: if (tap.pressed) tap.held = false
        onTapped: if (!tap.held) root.chosen()
        onLongPressed: {
            tap.held = true
            root.deleteAsked()
        }
    }
}
