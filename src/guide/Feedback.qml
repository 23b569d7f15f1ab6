pragma Singleton
import QtQuick

// The preview's ways back to the developer: the store review prompt and the feedback
// mail. A review is asked for only while a window of ours is active.
QtObject {
    id: root

    readonly property string supportAddress: "support@lumora.app"
    // How many reviews were asked for (the desktop has no store prompt to show).
    property int reviewRequests: 0

    function freshId() {
        return "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".replace(/[xy]/g, c => {
            const r = Math.floor(Math.random() * 16)
            return (c === "x" ? r : (r & 0x3) | 0x8).toString(16)
        })
    }

    function requestReview() {
        if (Qt.application.state !== Qt.ApplicationActive)
            return false
        root.reviewRequests += 1
        console.info("Review requested")
        return true
    }

    function canSendMail() { return true }

    function composeMail(subject) {
        const ok = Qt.openUrlExternally("mailto:" + root.supportAddress + "?subject=" + encodeURIComponent(subject))
        return ok ? "sent" : "failed"
    }
}
