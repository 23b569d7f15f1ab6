import QtQuick
import QtQuick.Controls
import Lumora.Common

// The one-time sheet that introduces the developer's other app, Vireo. Each of its three
// answers sends its signal, then calls the presenter's `manualDismiss` and `close`.
// Swiping the sheet away is none of them: the presenter offers it again later.
Item {
    id: root
    objectName: "VireoPromotionView"

    // Set by the presenter: records that the promotion was answered.
    property var manualDismiss: null
    // Set by the presenter: takes the sheet down.
    property var close: null

    function answer(signalName) {
        Signals.sendSignal(signalName, {})
        if (signalName === "VireoPromotionDownloadTapped")
            Links.openLink(Addresses.vireoStorePage)
        const dismiss = root.manualDismiss
        if (dismiss)
            dismiss()
        const takeDown = root.close
        if (takeDown)
            takeDown()
    }

    implicitWidth: 393
    implicitHeight: 780

    // The sheet's own bar: no title, the close button at the trailing end.
    Item {
        id: bar
        width: parent.width
        height: 52
        AbstractButton {
            objectName: "promotionClose"
            Accessible.name: qsTr("Close")
            anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
            width: 44
            height: 44
            background: null
            readonly property bool focusRound: true
            contentItem: Item {
                SymbolImage {
                    anchors.centerIn: parent
                    name: Device.usesGlass ? "xmark" : "xmark.circle.fill"
                    size: Device.usesGlass ? 18 : 26
                    color: Style.secondaryLabel
                }
            }
            onClicked: root.answer("VireoPromotionClosed")
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: content.height + 40
        // Only a sheet taller than the window scrolls; otherwise a drag swipes the sheet.
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 20
            y: 20
            width: scroller.width - 40
            spacing: 20

            Row {
                spacing: 12
                Item {
                    width: 60
                    height: 60
                    SoftShadow {
                        x: -spread
                        y: 2 - spread
                        width: 60 + 2 * spread
                        height: 60 + 2 * spread
                        cornerRadius: 14
                        shadowRadius: 4
                        color: Qt.rgba(0, 0, 0, 0.15)
                    }
                    ArtworkPicture {
                        objectName: "promotionAppIcon"
                        anchors.fill: parent
                        name: "VireoAppIcon"
                        cornerRadius: 14
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        text: qsTr("Hey there! 👋")
                        color: Style.label
                        font.pixelSize: Style.title2
                        font.weight: Font.Bold
                    }
                    Text {
                        text: qsTr("Hello from the developer")
                        color: Style.secondaryLabel
                        font.pixelSize: Style.subheadline
                    }
                }
            }

            Item {
                x: 8
                width: content.width - 16
                height: width / card.aspectRatio
                SoftShadow {
                    x: -spread
                    y: -spread
                    width: parent.width + 2 * spread
                    height: parent.height + 2 * spread
                    cornerRadius: 16
                    shadowRadius: 4
                    color: Qt.rgba(0, 0, 0, 0.10)
                }
                ArtworkPicture {
                    id: card
                    objectName: "promotionCard"
                    anchors.fill: parent
                    name: "VireoCard"
                    cornerRadius: 16
                }
            }

            Column {
                width: content.width
                spacing: 6
                Text {
                    width: parent.width
                    text: qsTr("I've been working on something new...")
                    wrapMode: Text.WordWrap
                    color: Style.label
                    font.pixelSize: Style.headline
                    font.weight: Font.Medium
                }
                Text {
                    width: parent.width
                    text: qsTr("Since you love customizing your home screen with Lumora, I thought you'd enjoy Vireo! It turns your Apple Music listening history into gorgeous wallpapers.")
                    wrapMode: Text.WordWrap
                    color: Style.label
                    font.pixelSize: Style.body
                }
            }

            Column {
                width: content.width
                spacing: 12
                AbstractButton {
                    id: download
                    objectName: "promotionDownload"
                    Accessible.name: qsTr("Check it out!")
                    width: parent.width
                    topPadding: 14
                    bottomPadding: 14
                    background: Rectangle {
                        radius: 12
                        color: Style.blue
                        opacity: download.pressed ? 0.8 : 1.0
                    }
                    contentItem: Item {
                        implicitHeight: label.implicitHeight
                        Row {
                            anchors.centerIn: parent
                            spacing: 8
                            SymbolImage {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "heart.fill"
                                size: 16
                                color: "white"
                            }
                            Text {
                                id: label
                                text: qsTr("Check it out!")
                                color: "white"
                                font.pixelSize: Style.headline
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                    onClicked: root.answer("VireoPromotionDownloadTapped")
                }
                AbstractButton {
                    objectName: "promotionNotNow"
                    Accessible.name: qsTr("Not right now")
                    anchors.horizontalCenter: parent.horizontalCenter
                    padding: 6
                    background: null
                    contentItem: Text {
                        text: qsTr("Not right now")
                        color: Style.secondaryLabel
                        font.pixelSize: Style.body
                    }
                    onClicked: root.answer("VireoPromotionDismissed")
                }
            }
        }
    }
}
