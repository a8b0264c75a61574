import QtQuick
import Fablekit

Behaviour {
    id: dialog
    component: "ItemUIDialogBehaviour"
    property alias animator: animator
    property alias inner: inner
    property alias image: image
    property alias textName: text
    property alias textHeader: header

    anchors.fill: parent

    Node {
        id: inner
        anchors.fill: parent
        active: false

        Backdrop { color: "#9012081c" }
        Card {
            id: card
            anchors.centerIn: parent
            width: 860
            height: column.height + 112

            Column {
                id: column
                anchors.centerIn: parent
                width: card.width - 112
                spacing: 40

                Label {
                    id: header
                    width: column.width
                    visible: text !== ""
                    font: Theme.heading
                    color: Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                }
                Panel {
                    width: column.width
                    height: 620
                    radius: 28
                    color: Theme.plumLight
                    endColor: Theme.night

                    Picture { anchors.centerIn: parent; width: 620; height: 620; source: "story/glow" }
                    Picture { id: image; anchors { fill: parent; margins: 48 } }
                    Burst { id: sparks; anchors.centerIn: parent; reach: 380 }
                }
                Label {
                    id: text
                    width: column.width
                    font: Theme.story
                    color: Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                }
                Button {
                    objectName: "item_continue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textKey: "story_item_continue"
                    onClicked: dialog.send("Hide")
                }
            }
        }
        PopupAnimator { id: animator; view: inner; card: card; onAppeared: sparks.play() }
    }
}
