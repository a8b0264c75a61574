import QtQuick
import Fablekit

Behaviour {
    id: dialog

    property alias inner: inner
    property alias animator: animator
    property alias closedImage: card.sealed
    property alias photoMask: seal
    property alias photoImage: card.image
    property alias photoCost: buy.price
    property alias buyButton: buy
    property alias closeButton: close
    property alias continueButton: skip

    component: "PhotoUIDialogBehaviour"
    anchors.fill: parent

    Node {
        id: inner
        anchors.fill: parent
        active: false

        Backdrop {}
        PhotoCard {
            id: card
            anchors { centerIn: parent; verticalCenterOffset: -210 }

            Picture { id: seal; x: 774; y: 1062; width: 170; height: 170; source: "media/seal" }
        }
        Column {
            anchors { top: card.bottom; topMargin: 64; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            BuyButton { id: buy; objectName: "photo_buy"; onClicked: dialog.send("Buy_GUIAction") }
            Button { id: skip; objectName: "photo_skip"; look: Button.Plum; textKey: "media_skip"; onClicked: dialog.send("Skip_GUIAction") }
            Button { id: close; objectName: "photo_close"; textKey: "media_close"; onClicked: dialog.send("Hide_GUIAction") }
        }
        PopupAnimator {
            id: animator
            view: inner
            card: card
            onHidden: dialog.send("OnEndHideAnimation")

            Clip {
                name: "swap"
                Track { target: card; property: "scaleX"; from: 1; to: 0; duration: 0.2 }
                Cue { at: 0.2; onFired: dialog.send("SwapAnimationMiddle") }
                Track { target: card; property: "scaleX"; from: 0; to: 1; at: 0.2; duration: 0.2 }
            }
        }
    }
}
