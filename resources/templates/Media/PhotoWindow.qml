import QtQuick
import Fablekit

CanvasLayer {
    id: window

    property alias mainCanvas: main
    property alias photoView: photoView
    property alias buttonsView: buttons
    property alias lipsView: seal
    property alias photoObject: card
    property alias closedImage: card.sealed
    property alias photoImage: card.image
    property alias photoCost: buy.price
    property alias buyButton: buy

    component: "PhotoWindow"
    order: Order.photo
    shown: false

    Node {
        id: main
        anchors.fill: parent

        Backdrop { color: "#e612081c" }
        Node {
            id: photoView
            anchors { centerIn: parent; verticalCenterOffset: -210 }
            width: card.width
            height: card.height

            PhotoCard { id: card }
            Picture {
                id: seal
                anchors { right: parent.right; bottom: parent.bottom; margins: -24 }
                width: 170
                height: 170
                source: "media/seal"
            }
        }
        Node {
            id: buttons
            anchors { top: photoView.bottom; topMargin: 64; horizontalCenter: parent.horizontalCenter }
            width: column.width
            height: column.height

            Column {
                id: column
                spacing: Theme.gap

                BuyButton { id: buy; objectName: "photo_buy"; onClicked: window.send("Buy_GUIAction") }
                Button { objectName: "photo_close"; look: Button.Plum; textKey: "media_close"; onClicked: window.send("Hide_GUIAction") }
            }
        }
    }
}
