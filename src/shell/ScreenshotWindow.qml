pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lumora.Common

// The window of `lumora screenshot`: the whole app ("home") or one screen by name on a
// navigation stack, optionally above another screen so that its back control shows.
ApplicationWindow {
    id: root
    width: Device.isTablet ? 820 : 393
    height: Device.isTablet ? 1180 : 852
    visible: true
    title: qsTr("Lumora")

    // Empty: the root view as the app shows it.
    property string screenName: ""
    property var screenProperties: ({})
    property string belowName: ""
    property var belowProperties: ({})

    ScreenRegistry {}

    Loader {
        anchors.fill: parent
        active: root.screenName === ""
        sourceComponent: ContentView {}
    }
    Loader {
        anchors.fill: parent
        // Once the registry has filled the router.
        active: root.screenName !== "" && Router.has(root.screenName)
                && (root.belowName === "" || Router.has(root.belowName))
        sourceComponent: NavigationStack {
            id: stack
            objectName: "screenStack"
            navigation: Navigation
            rootName: root.belowName !== "" ? root.belowName : root.screenName
            rootProperties: root.belowName !== "" ? root.belowProperties : root.screenProperties
            Component.onCompleted: {
                if (root.belowName !== "")
                    stack.push(Router.component(root.screenName), root.screenProperties, StackView.Immediate)
            }
        }
    }
}
