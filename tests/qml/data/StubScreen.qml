import QtQuick

// Stands for a screen that another module provides, so that links to it can be followed.
Item {
    property var theme
    property var startingTheme
    property bool showXButton
}
