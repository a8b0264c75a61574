import QtQuick
import Fablekit

SlotSideButton {
    component: "SlotEnergyButton"
    property alias activeButtonView: offer
    property alias disabledButtonView: cooldown
    property alias adsEnergyText: amount
    property alias adsCooldownText: timer

    objectName: "slot_energy"
    interactable: offer.active

    Node {
        id: offer
        anchors.fill: parent

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 80; height: 80; source: "icons/energy" }
        Label { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 98; font: Theme.strong; color: Theme.gold }
    }
    Node {
        id: cooldown
        anchors.fill: parent
        active: false

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 80; height: 80; source: "icons/energy"; grey: true }
        Label { id: timer; anchors.horizontalCenter: parent.horizontalCenter; y: 104; font: Theme.caption; color: Theme.lilac }
    }
}
