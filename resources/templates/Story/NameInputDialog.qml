import QtQuick
import Fablekit

Behaviour {
    id: dialog
    component: "InputTextUiDialogBehaviour"
    property alias animator: animator
    property alias textName: prompt
    property alias inputField: field
    // Kept free over the card for the story's header.
    property real roomAbove: 0
    readonly property real lift: 180
    readonly property real tallestCard: height - 2 * (lift + roomAbove + Theme.gap)
    readonly property real lineSpacing: 1.3

    anchors.fill: parent
    opacity: 0
    visible: opacity > 0
    onVisibleChanged: if (visible) field.takeKeyboard()

    Backdrop { color: "#7012081c" }
    Card {
        id: card
        // Above the middle, clear of an on-screen keyboard.
        anchors { centerIn: parent; verticalCenterOffset: -dialog.lift }
        width: 920
        readonly property real padding: 136
        height: column.height + padding

        Column {
            id: column
            anchors.centerIn: parent
            width: card.width - 128
            spacing: 44

            Label {
                id: prompt
                width: column.width
                // What the card has left for the prompt; the rest of a longer one is cut.
                maxLines: Math.max(1, Math.floor(room / (Theme.heading.pixelSize * dialog.lineSpacing)))
                readonly property real room: dialog.tallestCard - card.padding - field.height - confirm.height - 2 * column.spacing
                font: Theme.heading
                lineHeight: dialog.lineSpacing
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
            }
            InputField { id: field; width: column.width; onAccepted: dialog.send("Click") }
            Button {
                id: confirm
                objectName: "name_confirm"
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "story_name_confirm"
                onClicked: dialog.send("Click")
            }
        }
    }
    PopupAnimator { id: animator; view: dialog; card: card }
}
