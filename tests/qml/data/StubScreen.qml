import QtQuick
import Lumora.Common

// Stands for a screen that another module provides, so that links to it can be followed.
Item {
    property theme theme
    property bool remixing
    property theme startingTheme
    property bool showXButton
}
