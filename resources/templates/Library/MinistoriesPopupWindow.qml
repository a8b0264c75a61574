import QtQuick
import Fablekit
import "../Popups"
import "../Shell"
import "../Widgets"

CanvasLayer {
    id: window
    component: "MinistoriesPopupWindow"
    order: Order.popups
    shown: false
    property alias animator: animator
    property alias saleText: saleText
    property Item saleSizeText: saleTag.label
    property Item priceText: price.label
    property alias oldPriceText: oldPriceText

    PopupCard {
        id: frame
        icon { source: "icons/heart"; color: Theme.rose }
        closeName: "offer_close"
        onCloseClicked: window.send("Hide")

        PopupTitle { textKey: "ministories_popup_title" }
        PopupText { textKey: "ministories_popup_desc" }
        PopupTitle { id: saleText; font: Theme.heading; color: Theme.roseDeep }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            Label {
                id: oldPriceText
                anchors.verticalCenter: parent.verticalCenter
                font: Theme.heading
                color: Theme.inkSoft

                Panel { anchors.centerIn: parent; width: parent.width + 20; height: 5; rotation: -12; color: Theme.roseDeep }
            }
            PopupAmount { id: price }
        }
        PopupButton {
            objectName: "offer_accept"
            textKey: "read"
            onClicked: window.send("GUIAction_AcceptButtonClick")

            Tag { id: saleTag; anchors.right: parent.right; y: -24 }
        }
    }
    OfferAnimator { id: animator; window: window; frame: frame }
}
