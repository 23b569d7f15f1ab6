import QtQuick
import QtQuick.Controls
import Lumora.Common

// "General": the switches of the gallery, haptics, analytics and the anti-masking frame.
// Each switch writes its preference; the screen reacts to the stored value changing,
// whatever changed it.
FormPage {
    id: root
    objectName: "SettingsGeneralView"
    title: qsTr("General")

    // The privacy policy is up.
    property bool showSafari: false

    Connections {
        target: Preferences
        function onCompactGalleryChanged() {
            Signals.sendSignal("compactGallerySettingsChanged", { isCompact: Preferences.compactGallery })
        }
        function onHideMockupPreviewChanged() {
            Signals.sendSignal("hideWallpaperSettingsChanged", { isHidden: Preferences.hideMockupPreview })
        }
        function onHideWallpaperThemesChanged() {
            Signals.sendSignal("hideWallpaperThemesToggled", { isHidden: Preferences.hideWallpaperThemes })
        }
        function onHapticFeedbackEnabledChanged() {
            // Turning haptics on confirms with the feedback it turns on.
            if (Preferences.hapticFeedbackEnabled)
                Haptics.notification("success")
            Signals.sendSignal("hapticFeedbackToggled", { isEnabled: Preferences.hapticFeedbackEnabled })
        }
        function onApplyAntiMaskingFrameChanged() {
            Signals.sendSignal("AntiMaskingFrameToggled", { isEnabled: Preferences.applyAntiMaskingFrame })
        }
        // shareAnalytics: the signal gate configures the client again when it turns on.
    }

    FormSection {
        objectName: "themesSection"
        header: qsTr("Themes")
        ToggleRow {
            objectName: "compactGalleryToggle"
            title: qsTr("Compact Gallery")
            checked: Preferences.compactGallery
            onToggled: on => Preferences.compactGallery = on
        }
        ToggleRow {
            objectName: "hidePreviewToggle"
            visible: !Device.isTablet
            title: qsTr("Hide Preview")
            checked: Preferences.hideMockupPreview
            onToggled: on => Preferences.hideMockupPreview = on
        }
        ToggleRow {
            objectName: "hideWallpaperThemesToggle"
            visible: !Device.isTablet
            title: qsTr("Hide Wallpaper-inspired Themes")
            checked: Preferences.hideWallpaperThemes
            onToggled: on => Preferences.hideWallpaperThemes = on
        }
        ToggleRow {
            objectName: "returnAfterInstallToggle"
            title: qsTr("Return Home After Installing Theme")
            checked: Preferences.returnAfterInstall
            onToggled: on => Preferences.returnAfterInstall = on
        }
    }

    FormSection {
        objectName: "hapticsSection"
        header: qsTr("Haptic Feedback")
        ToggleRow {
            objectName: "hapticsToggle"
            title: qsTr("Haptic Feedback")
            checked: Preferences.hapticFeedbackEnabled
            onToggled: on => Preferences.hapticFeedbackEnabled = on
        }
    }

    FormSection {
        objectName: "privacySection"
        header: qsTr("Privacy")
        ToggleRow {
            objectName: "shareAnalyticsToggle"
            title: qsTr("Share Lumora Analytics")
            checked: Preferences.shareAnalytics
            onToggled: on => Preferences.shareAnalytics = on
        }
        footerItem: AbstractButton {
            objectName: "privacyPolicyButton"
            text: qsTr("Lumora Privacy Policy")
            Accessible.name: text
            padding: 0
            topPadding: 4
            background: null
            contentItem: Text {
                text: qsTr("Lumora Privacy Policy")
                color: Style.accent
                font.pixelSize: Style.footnote
            }
            onClicked: root.showSafari = !root.showSafari
        }
    }

    FormSection {
        objectName: "experimentalSection"
        visible: Device.osMajor >= 26
        header: qsTr("Experimental")
        footer: qsTr("This setting applies lines around exported icon borders to prevent unwanted visual bugs in iOS 26. Please note that changing this setting is not recommended.")
        ToggleRow {
            objectName: "antiMaskingToggle"
            title: qsTr("Apply Frame to Prevent Icon Masking")
            checked: Preferences.applyAntiMaskingFrame
            onToggled: on => Preferences.applyAntiMaskingFrame = on
        }
    }

    DocumentViewer {
        objectName: "privacyPolicyViewer"
        url: Addresses.privacyPolicy
        open: root.showSafari
        onDismissed: root.showSafari = false
    }
}
