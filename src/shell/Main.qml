import QtQuick
import QtQuick.Controls
import Lumora.Common

// The one window.
ApplicationWindow {
    id: root
    width: Device.isTablet ? 820 : 393
    height: Device.isTablet ? 1180 : 852
    visible: true
    title: qsTr("Lumora")

    ScreenRegistry {
        id: registry
    }

    ContentView {
        id: content
        anchors.fill: parent
    }

    Loader {
        active: App.selfTest
        sourceComponent: SelfTest {}
    }
}
