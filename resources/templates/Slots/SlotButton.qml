import QtQuick
import Fablekit

// The library's way to the slot machine.
TapArea {
    id: button

    component: "SlotButton"
    property alias text: energy

    objectName: "slots"
    width: 176
    height: 196
    onClicked: send("GUIAction_Click")

    Node {
        anchors.fill: parent
        scale: button.pressed ? 0.92 : 1

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 164
            height: 164
            radius: 82
            color: Theme.plumLight
            endColor: Theme.plum
            borderColor: Theme.gold
            borderWidth: 4
            shadow: 16

            Picture { anchors { fill: parent; margins: 16 } source: "slots/chips/jackpot" }
        }
        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: amount.width + 32
            height: 52
            radius: 26
            color: Theme.night
            borderColor: Theme.gold
            borderWidth: 3

            Row {
                id: amount
                anchors.centerIn: parent
                spacing: 4

                Picture { anchors.verticalCenter: parent.verticalCenter; width: 34; height: 34; source: "icons/energy" }
                Label { id: energy; font: Theme.strong; fontSize: 28; color: Theme.cream }
            }
        }
    }
}
