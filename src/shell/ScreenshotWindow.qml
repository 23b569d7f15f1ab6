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
    // One screen by name, once the registry has filled the router. Built in a function so
    // that the stack gets its root before it completes.
    readonly property bool screenReady: root.screenName !== "" && Router.has(root.screenName)
                                        && (root.belowName === "" || Router.has(root.belowName))
    onScreenReadyChanged: if (root.screenReady) root.showScreen()
    Component.onCompleted: if (root.screenReady) root.showScreen()

    Component {
        id: screenStack
        NavigationStack {
            objectName: "screenStack"
            anchors.fill: parent
            navigation: Navigation
        }
    }

    function showScreen() {
        const below = root.belowName !== ""
        const stack = screenStack.createObject(root.contentItem, {
            rootName: below ? root.belowName : root.screenName,
            rootProperties: below ? root.belowProperties : root.screenProperties
        })
        if (below)
            root.pushAbove(stack)
    }
    function pushAbove(stack: NavigationStack) {
        stack.push(Router.component(root.screenName), root.screenProperties, StackView.Immediate)
    }
}
