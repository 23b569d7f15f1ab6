import QtQuick
import Lumora.Common

// Mistakes in reading or making a theme that qmllint must report; each line marked
// "expect" names the report it must give. Not part of the app or the tests' QML.
Item {
    id: root
    required property theme theme
    // expect: Property "titel" not found on type "Theme"
    property string title: root.theme.titel
    // expect: Property "backgroundColour" not found on type "Theme"
    property string background: root.theme.backgroundColour
    // expect: Property "withForground" not found on type "Theme"
    property theme layered: root.theme.withForground("DrawnVines")
    // expect: Property "make" not found on type "ThemeValues"
    property theme made: Themes.make("Ocean", "white", "#2F6FED")
    // expect: Cannot assign literal of type string to Theme
    property theme named: "Ocean"
}
