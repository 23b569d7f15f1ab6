import QtQuick
import Lumora.NotInstalled

// Stands for a chooser whose own imports name a module the machine lacks.
Item {}
