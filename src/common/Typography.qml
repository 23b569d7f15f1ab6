pragma Singleton
import QtQuick

// The platform's text styles, in points.
QtObject {
    readonly property real largeTitle: 34
    readonly property real title: 28
    readonly property real title2: 22
    readonly property real title3: 20
    readonly property real headline: 17
    readonly property real body: 17
    readonly property real callout: 16
    readonly property real subheadline: 15
    readonly property real footnote: 13
    readonly property real caption: 12
    // Standard spacing and margin of stacks and padded views.
    readonly property real spacing: 8
    readonly property real margin: 16
}
