import QtQuick
import Fablekit

// The library's way to the slot machine.
IconButton {
    component: "SlotButton"
    property alias text: energy

    objectName: "slots"
    onClicked: send("GUIAction_Click")

    Picture { anchors { fill: parent; margins: 18 } source: "slots/chips/jackpot" }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -6 }
        width: amount.width + 28
        height: 42
        radius: 21
        color: Theme.night
        borderColor: "#80f7d481"
        borderWidth: 3

        Row {
            id: amount
            anchors.centerIn: parent
            spacing: 4

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; source: "icons/energy" }
            Label { id: energy; font: Theme.strong; fontSize: 26; color: Theme.cream }
        }
    }
}
