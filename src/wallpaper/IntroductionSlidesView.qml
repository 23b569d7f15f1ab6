import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora.Common

// "Get Started": three pages (tidy the home screen, import the wallpaper, get ready to
// add apps), swiped or stepped through with the bottom bar, ending on the new-user apps
// screen. "Next" waits on page 1 until a wallpaper is picked; swiping does not.
ScreenPage {
    id: root

    objectName: "IntroductionSlidesView"
    title: qsTr("Get Started")
    largeTitle: false

    property int currentPage: 0
    property url userWallpaper: ""
    property bool isShowingImagePicker: false

    readonly property bool nextEnabled: !(root.currentPage === 1 && String(root.userWallpaper) === "")

    function step(by: int) {
        root.currentPage = Math.max(0, Math.min(2, root.currentPage + by))
        Haptics.impact("light")
    }
    function openApps() {
        Haptics.impact("light")
        Router.push("NewUserAppsView", {})
    }

    // The arrow keys turn the pages, as a swipe does.
    Shortcut {
        sequence: "Right"
        enabled: root.onScreen
        onActivated: root.step(1)
    }
    Shortcut {
        sequence: "Left"
        enabled: root.onScreen
        onActivated: root.step(-1)
    }

    onIsShowingImagePickerChanged: if (root.isShowingImagePicker) picker.open()

    trailingItems: [
        AbstractButton {
            id: skipButton
            objectName: "skipButton"
            implicitWidth: skipText.implicitWidth + 8
            implicitHeight: 32
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            focusPolicy: Qt.TabFocus
            text: qsTr("Skip")
            Accessible.name: text
            onClicked: root.openApps()
            contentItem: Text {
                id: skipText
                text: skipButton.text
                color: Style.accent
                opacity: skipButton.pressed ? 0.5 : 1
                font.pixelSize: Style.body
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: null
        }
    ]

    SwipeView {
        id: pages
        objectName: "introductionPages"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        anchors.bottomMargin: Style.spacing
        clip: true
        currentIndex: root.currentPage
        onCurrentIndexChanged: root.currentPage = pages.currentIndex

        SimplifyHomeScreenView {}
        UploadWallpaperView {
            userWallpaper: root.userWallpaper
            onPickerRequested: root.isShowingImagePicker = true
            onRefused: root.userWallpaper = ""
        }
        StartAddingAppsView {}
    }

    PageDots {
        objectName: "pageIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: pages.bottom
        count: pages.count
        currentIndex: pages.currentIndex
    }

    RowLayout {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Style.margin
        anchors.rightMargin: Style.margin
        anchors.bottomMargin: 20
        height: 44

        IntroductionBarButton {
            objectName: "previousButton"
            visible: root.currentPage >= 1
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Previous")
            symbol: root.LayoutMirroring.enabled ? "chevron.right" : "chevron.left"
            symbolFirst: true
            prominent: false
            onClicked: root.step(-1)
        }
        Item { Layout.fillWidth: true }
        IntroductionBarButton {
            objectName: "nextButton"
            visible: root.currentPage <= 1
            enabled: root.nextEnabled
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Next")
            symbol: root.LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
            onClicked: root.step(1)
        }
        IntroductionBarButton {
            objectName: "addAppsButton"
            visible: root.currentPage >= 2
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Add Apps")
            symbol: "plus.app.fill"
            onClicked: root.openApps()
        }
    }

    // On the wallpaper page a picture dropped on the window is imported, as one picked.
    PictureDropArea {
        enabled: root.currentPage === 1
        onPictureDropped: picture => {
            picker.dismiss()
            root.userWallpaper = ""
            root.userWallpaper = picture
        }
    }

    ImagePicker {
        id: picker
        objectName: "imagePicker"
        onClosed: {
            root.isShowingImagePicker = false
            if (String(picker.image) !== "") {
                // Picking the same file again is a new picture all the same.
                root.userWallpaper = ""
                root.userWallpaper = picker.image
            }
            picker.image = ""
        }
    }
}
