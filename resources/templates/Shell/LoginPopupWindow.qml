import QtQuick
import Fablekit
import "../Popups"

CanvasLayer {
    id: window
    component: "LoginPopupWindow"
    order: Order.popups
    shown: false
    property alias animator: animator

    PopupCard {
        id: frame
        icon { source: "icons/person"; color: Theme.gold }
        closeName: "login_close"
        onCloseClicked: window.send("Hide")

        PopupTitle { textKey: "login_popup_title" }
        PopupText { textKey: "login_desc" }
        SocialButtons { window: window }
    }
    OfferAnimator { id: animator; window: window; frame: frame }
}
