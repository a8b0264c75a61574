import QtQuick
import Fablekit
import "../Popups"

CanvasLayer {
    id: window
    component: "DeleteAccountPopup"
    order: Order.popups
    shown: false
    property alias canvasGroup: frame
    property Item viewTransform: frame.card
    property list<Item> buttonRects: [keep, accept]

    PopupCard {
        id: frame
        icon { source: "icons/person"; color: Theme.rose }

        PopupTitle { textKey: "delete_account_title" }
        PopupText { textKey: "delete_account_desc" }
        PopupButton { id: keep; objectName: "delete_cancel"; textKey: "delete_account_keep"; onClicked: window.send("Hide") }
        PopupButton { id: accept; objectName: "delete_accept"; look: Button.Outline; textKey: "delete_account_accept"; onClicked: window.send("GUIAction_Accept") }
    }
}
