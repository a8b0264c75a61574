import QtQuick
import Fablekit
import "../Popups"

Behaviour {
    component: "SlotBoxWindow"
    property alias animator: doors
    property alias canvasGroup: vault
    property alias attemptsHolder: attempts
    property Component attemptTemplate: Picture { width: 96; height: 96; source: "slots/chips/keys" }
    property list<Item> slotBoxes: [box0, box1, box2, box3, box4, box5, box6, box7, box8]
    property alias rewardPopup: popup

    anchors.fill: parent
    active: false

    Node {
        id: vault
        anchors.fill: parent
        opacity: 0

        Blocker {}
        Picture { anchors.fill: parent; source: "slots/salon"; fill: Picture.Crop; color: "#a9a0ff" }
        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Label { width: boxes.width; textKey: "slot_box_header"; font: Theme.display; color: Theme.gold; horizontalAlignment: Text.AlignHCenter; shadow: true }
            Label { width: boxes.width; textKey: "slot_box_hint"; font: Theme.body; color: Theme.cream; horizontalAlignment: Text.AlignHCenter }
            Node {
                width: boxes.width
                height: 110

                Row { id: attempts; anchors.centerIn: parent; spacing: 8 }
            }
            Grid {
                id: boxes
                columns: 3
                columnSpacing: 20

                SlotBox { id: box0; objectName: "box_0" }
                SlotBox { id: box1; objectName: "box_1" }
                SlotBox { id: box2; objectName: "box_2" }
                SlotBox { id: box3; objectName: "box_3" }
                SlotBox { id: box4; objectName: "box_4" }
                SlotBox { id: box5; objectName: "box_5" }
                SlotBox { id: box6; objectName: "box_6" }
                SlotBox { id: box7; objectName: "box_7" }
                SlotBox { id: box8; objectName: "box_8" }
            }
        }
    }
    RewardPopup { id: popup; icon: "icons/money"; buttonName: "box_reward_claim" }
    SafeDoors { id: doors; lead: 0.9 }
}
