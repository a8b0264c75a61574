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
    // Kept free over the card for the story's header, and as much under it, since the card stays in the middle.
    property real roomAbove: 0
    readonly property real tallestCard: height - 2 * (roomAbove + Theme.gap)
    readonly property real lineSpacing: 1.3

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
            readonly property real padding: 112
            height: column.height + padding

            Column {
                id: column
                anchors.centerIn: parent
                width: card.width - 112
                spacing: 40

                Label {
                    id: header
                    width: column.width
                    visible: text !== ""
                    maxLines: 2
                    font: Theme.heading
                    color: Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                }
                Panel {
                    id: frame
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
                    // What the card has left for the text; the rest of a longer one is cut.
                    maxLines: Math.max(1, Math.floor(room / (Theme.story.pixelSize * dialog.lineSpacing)))
                    readonly property real room: dialog.tallestCard - card.padding - (header.visible ? header.height + column.spacing : 0)
                                                 - frame.height - onward.height - 2 * column.spacing
                    font: Theme.story
                    lineHeight: dialog.lineSpacing
                    color: Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                }
                Button {
                    id: onward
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
