import QtQuick
import Fablekit
import "../Popups"

CanvasLayer {
    id: window
    component: "TrackingInfoMessage"
    // Over the message that leads to it.
    order: Order.popups + 1
    shown: false
    property alias canvasGroup: frame

    PopupCard {
        id: frame
        icon { source: "icons/help"; color: Theme.gold }
        closeName: "tracking_info_close"
        onCloseClicked: window.send("Hide")

        PopupTitle { textKey: "tracking_info_title" }
        PopupText { textKey: "tracking_info_desc" }
    }
}
