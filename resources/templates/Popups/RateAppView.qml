import QtQuick
import Fablekit

AnimatedView {
    id: view
    component: "RateAppController"
    icon { source: "icons/star"; color: Theme.gold }
    closeName: "rate_close"
    onCloseClicked: send("CloseClick_GUIAction")

    PopupTitle { textKey: "rate_app_title" }
    PopupText { textKey: "rate_app_desc" }
    PopupButton { objectName: "rate_now"; textKey: "rate_app_now"; onClicked: view.send("RateNowClick_GUIAction") }
    PopupButton { objectName: "rate_later"; look: Button.Outline; textKey: "later"; onClicked: view.send("RateLaterClick_GUIAction") }
}
