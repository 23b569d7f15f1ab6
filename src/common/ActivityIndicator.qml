import QtQuick
import QtQuick.Controls
import Lumora.Common

// The spinner for work under way. The stock one draws in the toolkit palette's dark grey,
// which is lost on a dark page; this one takes the secondary label colour of either
// appearance.
BusyIndicator {
    palette.dark: Style.secondaryLabel
}
