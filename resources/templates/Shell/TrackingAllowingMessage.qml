import QtQuick
import Fablekit
import "../Popups"

CanvasLayer {
    id: window
    component: "TrackingAllowingMessage"
    order: Order.popups
    shown: false
    property alias canvasGroup: frame
    property list<Item> buttonsForAnimation: [accept, info]

    PopupCard {
        id: frame
        icon { source: "icons/sparkle"; color: Theme.gold }

        PopupTitle { textKey: "tracking_allow_title" }
        PopupText { textKey: "tracking_allow_desc" }
        PopupButton { id: accept; objectName: "tracking_accept"; textKey: "tracking_continue"; onClicked: window.send("GUIAction_AcceptClick") }
        PopupButton { id: info; objectName: "tracking_info"; look: Button.Outline; textKey: "tracking_more"; onClicked: window.send("GUIAction_OnInfoClick") }
    }
}
