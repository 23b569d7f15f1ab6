import QtQml

// The icon an app screen is choosing: its name and whether that name is a system symbol.
// The screen owns it; the icon library writes into it.
QtObject {
    property string selectedIcon: ""
    property bool isSystemIconSelected: false
}
