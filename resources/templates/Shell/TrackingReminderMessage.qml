import QtQuick
import Fablekit
import "../Popups"

CanvasLayer {
    id: window
    component: "TrackingReminderMessage"
    order: Order.popups
    shown: false
    property alias canvasGroup: frame
    property list<Item> buttonsForAnimation: [accept, cancel, info]
    property Item crystalsCountText: crystals.label
    property Item chapterCountText: chapters.label

    PopupCard {
        id: frame
        icon { source: "icons/sparkle"; color: Theme.gold }

        PopupTitle { textKey: "tracking_allow_title" }
        PopupText { textKey: "tracking_reminder_desc" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 64

            PopupAmount { id: crystals }
            PopupAmount { id: chapters; icon: "shell/chapters" }
        }
        PopupButton { id: accept; objectName: "tracking_accept"; textKey: "tracking_continue"; onClicked: window.send("GUIAction_AcceptClick") }
        PopupButton { id: cancel; objectName: "tracking_cancel"; look: Button.Outline; textKey: "later"; onClicked: window.send("GUIAction_CancelClick") }
        PopupButton { id: info; objectName: "tracking_info"; look: Button.Outline; textKey: "tracking_more"; onClicked: window.send("GUIAction_OnInfoClick") }
    }
}
