import QtQuick
import QtQuick.Controls
import QtTest
import Lumora.Testing
import Lumora.Common
import Lumora.Shell
import "support"

// An outside link that nothing opens says so in the window, with its address, and
// "Copy Address" puts the address on the clipboard; one that opens says nothing.
AppTestCase {
    id: testCase
    name: "LinkFailed"
    visible: true
    width: 393
    height: 852

    ScreenRegistry {}

    Component {
        id: app
        ContentView {
            width: 393
            height: 852
        }
    }
    // Reads the clipboard back.
    TextEdit { id: paste; visible: false }

    function cleanup() {
        Fixture.setOpenableSchemes(["https", "http"])
        Navigation.popToRoot()
    }

    function requestSymbol(root) {
        const page = open("AboutView")
        waitForScreenAtRest("AboutView")
        const row = scrollIntoView(findChild(page, "formScroller"), findChild(page, "requestSymbolRow"))
        click(row)
    }

    function test_linkThatOpens() {
        const root = createTemporaryObject(app, testCase)
        requestSymbol(root)
        compare(Fixture.openedUrls(), [Addresses.symbolRequestForm.toString()])
        wait(50)
        verify(!findChild(root, "LinkFailedNotice"), "an alert for a link that opened")
    }

    function test_linkThatCannotOpen() {
        Fixture.setOpenableSchemes([])
        const root = createTemporaryObject(app, testCase)
        requestSymbol(root)
        compare(Fixture.openedUrls(), [])
        const alert = findChild(root, "LinkFailedNotice")
        waitShown(alert)
        verify(alertMessage(alert).text.includes("Copy it to open it elsewhere"))
        const address = findShown(alert.contentItem, item => item.objectName === "linkFailedAddress")
        compare(address.text, Addresses.symbolRequestForm.toString())
        verify(whollyOnScreen(address))
        click(alertButton(alert, "Copy Address"))
        waitGone(alert)
        paste.text = ""
        paste.paste()
        compare(paste.text, Addresses.symbolRequestForm.toString())
    }
}
