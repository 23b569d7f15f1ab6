import QtQuick
import QtQuick.Layouts
import Lumora.Common

// Said when a link the user followed could not be opened (no browser, no store): the
// address, and a button that copies it so it can be opened elsewhere.
Alert {
    id: root

    property url url

    function show(url: url) {
        root.url = url
        root.open()
    }

    objectName: "LinkFailedNotice"
    title: qsTr("Link Could Not Be Opened")
    message: qsTr("Nothing on this computer opens this address. Copy it to open it elsewhere.")
    buttons: [{ text: qsTr("Copy Address"), role: "", action: () => Links.copyAddress(root.url) },
              { text: qsTr("OK"), role: "cancel" }]

    details: Text {
        objectName: "linkFailedAddress"
        Layout.fillWidth: true
        text: String(root.url)
        wrapMode: Text.WrapAnywhere
        font.pixelSize: Style.caption
        horizontalAlignment: Text.AlignHCenter
        color: Style.secondaryLabel
    }
}
