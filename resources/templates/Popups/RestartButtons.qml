import QtQuick
import Fablekit

// The two forms of the button that restarts a chapter.
Column {
    id: buttons

    property int look: Button.Outline
    property alias freeButton: freeButton
    property Item freeText: freeButton.label
    property alias keyButton: keyButton
    property Item keyText: keyButton.label
    property Item costText: cost.label
    signal clicked

    width: parent.width

    PopupButton { id: freeButton; objectName: "restart_chapter"; look: buttons.look; onClicked: buttons.clicked() }
    PopupButton {
        id: keyButton
        objectName: "restart_chapter_for_key"
        active: false
        look: buttons.look
        onClicked: buttons.clicked()

        Panel {
            anchors { right: parent.right; rightMargin: -16 }
            y: -24
            width: cost.width + 40
            height: 64
            radius: 32
            color: Theme.plum
            borderColor: Theme.gold
            borderWidth: 3

            Price { id: cost; anchors.centerIn: parent; size: 44; icon: "icons/key" }
        }
    }
}
