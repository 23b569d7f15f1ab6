import QtQuick
import QtQuick.Controls
import Lumora.Common

// About: the studio's mark and the version, the developer's other app, support, the
// legal documents and the acknowledgements.
FormPage {
    id: root
    objectName: "AboutView"
    title: ""
    largeTitle: false

    // The short version string, read once; empty when the build did not record one.
    property string appVersion: AppInfo.shortVersionString
    property bool isShowingMailView: false
    // Outcome of the support mail: "sent" once the mail program has it, "failed" if not.
    property var result: null
    // The address of the legal document being read; empty when none is.
    property string documentShown: ""
    readonly property bool canSendMail: Links.canSendMail()

    function openVireoCard() {
        Signals.sendSignal("VireoCardTapped", { location: "AboutView" })
        Links.openLink(Addresses.vireoStorePage)
    }
    // The support mail: the user's mail program, with our subject and address.
    onIsShowingMailViewChanged: {
        if (!isShowingMailView)
            return
        root.result = Links.composeMail([Addresses.supportMail], qsTr("Lumora Support")) ? "sent" : "failed"
        root.isShowingMailView = false
    }

    // The header: the studio's mark, the app's name, the byline and the version.
    Row {
        objectName: "aboutHeader"
        x: Style.margin * 2
        spacing: 10
        ArtworkPicture {
            objectName: "studioLogo"
            width: 90
            height: 90
            name: "Kestrine"
            cornerRadius: 20
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                text: "Lumora"
                color: Style.named("TextColor")
                font.pixelSize: Style.title
                font.weight: Font.Medium
            }
            Text {
                objectName: "byline"
                text: qsTr("by Kestrine Studio")
                color: Style.named("TextColor")
                font.pixelSize: Style.headline
            }
            Text {
                objectName: "versionText"
                text: qsTr("Version ") + (root.appVersion !== "" ? root.appVersion : qsTr("Unknown"))
                color: Style.gray
                font.pixelSize: Style.headline
            }
        }
    }

    FormSection {
        objectName: "developerSection"
        header: qsTr("More from the Developer")
        headerAsWritten: true
        FormRow {
            objectName: "vireoCard"
            text: qsTr("Vireo: Music Wallpapers")
            accessory: "outside"
            topPadding: 4 + 8
            bottomPadding: 4 + 8
            onClicked: root.openVireoCard()
            contentItem: Row {
                spacing: 12
                Item {
                    width: 50
                    height: 50
                    SoftShadow {
                        x: -spread
                        y: 2 - spread
                        width: 50 + 2 * spread
                        height: 50 + 2 * spread
                        cornerRadius: 12
                        shadowRadius: 3
                        color: Qt.rgba(0, 0, 0, 0.15)
                    }
                    ArtworkPicture {
                        anchors.fill: parent
                        name: "VireoAppIcon"
                        cornerRadius: 12
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        text: "Vireo"
                        color: Style.named("TextColor")
                        font.pixelSize: Style.headline
                        font.weight: Font.DemiBold
                    }
                    Text {
                        text: qsTr("Music Wallpapers")
                        color: Style.secondaryLabel
                        font.pixelSize: Style.subheadline
                    }
                }
            }
        }
    }

    FormSection {
        objectName: "supportSection"
        TileRow {
            objectName: "contactRow"
            visible: root.canSendMail
            title: qsTr("Contact")
            symbol: "envelope.fill"
            tileColor: Style.red
            accessory: "outside"
            onClicked: root.isShowingMailView = !root.isShowingMailView
        }
        TileRow {
            objectName: "requestSymbolRow"
            title: qsTr("Request a Symbol")
            symbol: "cursorarrow"
            tileColor: Style.purple
            accessory: "outside"
            onClicked: Links.openLink(Addresses.symbolRequestForm)
        }
    }

    FormSection {
        objectName: "legalSection"
        TileRow {
            objectName: "privacyPolicyRow"
            title: qsTr("Privacy Policy")
            symbol: "hand.raised.fill"
            tileColor: Style.blue
            accessory: "outside"
            onClicked: root.documentShown = Addresses.privacyPolicy
        }
        TileRow {
            objectName: "termsRow"
            title: qsTr("Terms of Use")
            symbol: "doc.text.fill"
            tileColor: Style.orange
            accessory: "outside"
            onClicked: root.documentShown = Addresses.termsOfUse
        }
        TileRow {
            objectName: "acknowledgementsRow"
            title: qsTr("Acknowledgements")
            symbol: "book.closed.fill"
            tileColor: Style.green
            accessory: "outside"
            // The licences of the icons and the typeface the app is built with.
            onClicked: root.documentShown = "qrc:/lumora/documents/acknowledgements.md"
        }
    }

    DocumentViewer {
        objectName: "legalViewer"
        url: root.documentShown
        open: root.documentShown !== ""
        onDismissed: root.documentShown = ""
    }
}
