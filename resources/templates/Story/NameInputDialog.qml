import QtQuick
import Fablekit

Behaviour {
    id: dialog
    component: "InputTextUiDialogBehaviour"
    property alias animator: animator
    property alias textName: prompt
    property alias inputField: field

    anchors.fill: parent
    opacity: 0
    visible: opacity > 0
    onVisibleChanged: if (visible) field.takeKeyboard()

    Backdrop { color: "#7012081c" }
    Card {
        id: card
        // Above the middle, clear of an on-screen keyboard.
        anchors { centerIn: parent; verticalCenterOffset: -180 }
        width: 920
        height: column.height + 136

        Column {
            id: column
            anchors.centerIn: parent
            width: card.width - 128
            spacing: 44

            Label {
                id: prompt
                width: column.width
                font: Theme.heading
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
            }
            InputField { id: field; width: column.width; onAccepted: dialog.send("Click") }
            Button {
                objectName: "name_confirm"
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "story_name_confirm"
                onClicked: dialog.send("Click")
            }
        }
    }
    PopupAnimator { id: animator; view: dialog; card: card }
}
