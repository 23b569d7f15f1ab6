import QtQuick
import Lumora.Common

// Loads every registered screen once, offscreen, and reports what failed.
Item {
    id: root
    width: 393
    height: 852
    visible: false

    Timer {
        interval: 0
        running: true
        onTriggered: {
            const failures = []
            for (const name of Router.names()) {
                const comp = Router.component(name)
                if (comp.status === Component.Error) {
                    failures.push(name + ": " + comp.errorString())
                    continue
                }
                const obj = comp.createObject(root, SelfTestFixtures.propertiesFor(name))
                if (!obj)
                    failures.push(name + ": could not be created")
                else
                    obj.destroy()
            }
            App.finishSelfTest(failures)
        }
    }
}
