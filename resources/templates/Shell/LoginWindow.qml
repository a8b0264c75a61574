import QtQuick
import Fablekit
import "../Popups"

CanvasLayer {
    id: window
    component: "LoginWindow"
    order: Order.popups
    shown: false
    property alias animator: animator
    property bool choosingNetwork: false

    component ViewClip: Clip {
        id: clip
        property Item window
        property Item card
        property bool choosingNetwork

        Track { target: clip.window; property: "choosingNetwork"; to: clip.choosingNetwork }
        Track { target: clip.card.parent; property: "opacity"; to: 1 }
        Track { target: clip.card; property: "zoom"; from: 0.92; to: 1; duration: 0.25; ease: Easing.OutBack }
    }

    PopupCard {
        id: frame
        icon { source: "icons/person"; color: Theme.gold }

        PopupTitle { textKey: "login_title" }
        PopupText { textKey: "login_desc" }
        PopupButton { objectName: "sign_in"; visible: !window.choosingNetwork; textKey: "login_sign_in"; onClicked: window.send("SwitchToLoginView_GUIAction") }
        PopupButton { objectName: "sign_in_guest"; visible: !window.choosingNetwork; look: Button.Outline; textKey: "login_as_guest"; onClicked: window.send("SignInGuest_GUIAction") }
        SocialButtons { visible: window.choosingNetwork; window: window }
        PopupButton { objectName: "sign_in_back"; visible: window.choosingNetwork; look: Button.Outline; textKey: "back"; onClicked: window.send("SwitchToStartView_GUIAction") }
    }
    PopupAnimator {
        id: animator
        view: frame
        card: frame.card
        onHidden: {
            window.choosingNetwork = false
            window.send("OnHideAnimationEnd")
        }

        ViewClip { name: "set_login_view"; window: window; card: frame.card; choosingNetwork: true }
        ViewClip { name: "set_start_view"; window: window; card: frame.card; choosingNetwork: false }
    }
}
