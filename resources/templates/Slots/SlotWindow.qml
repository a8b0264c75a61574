import QtQuick
import Fablekit
import "../Popups"

CanvasLayer {
    id: root

    component: "SlotWindow"
    property alias windowAnimator: doors
    property alias canvasGroup: salon
    property alias slotView: machine
    property alias smallMoneyEffect: smallMoney
    property alias bigMoneyEffect: bigMoney
    property alias coinsEffect: crystalShower
    property alias spinButton: spin
    property Item resultText: cabinet.resultText
    property alias questChipsAnimator: flights
    property alias energyButton: adsButton
    property alias rewardsButton: rewardsButton
    property alias boxWindow: boxWindow
    property alias jackpotWindow: jackpotWindow
    property alias questRewardPopup: questPopup
    property alias getEnergyPopup: energyPopup

    order: Order.slots
    shown: false

    // The combinations take the key beside the spin button on a machine that has no other use for it.
    readonly property bool hasSpareKey: !adsButton.active && !rewardsButton.active

    function showCombinations() {
        send("StopAutoSpin")
        infoWindow.send("Show")
    }

    component Shower: Burst {
        component: "ParticleSystemCallback"
        anchors { centerIn: parent; verticalCenterOffset: -46 }
        active: false
        color: "white"
    }
    component KeyCaption: Label {
        anchors { left: parent.left; right: parent.right; margins: 16 }
        font: Theme.caption
        minimumSize: 22
        color: Theme.cream
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Node {
        id: salon
        anchors.fill: parent
        opacity: 0

        Blocker {}
        Picture { anchors.fill: parent; source: "slots/salon"; fill: Picture.Crop }
        IconButton { id: back; objectName: "slot_back"; x: 36; y: 30; icon: "icons/back"; onClicked: root.send("Hide") }
        Label {
            anchors { left: back.right; right: info.left; top: back.top; bottom: back.bottom; margins: 8 }
            textKey: "slot_title"
            font: Theme.title
            minimumSize: 40
            color: Theme.gold
            shadow: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        IconButton {
            id: info
            objectName: "slot_info"
            anchors { right: parent.right; rightMargin: 36; top: back.top }
            icon: "slots/info"
            visible: !root.hasSpareKey
            onClicked: root.showCombinations()
        }

        Behaviour {
            id: machine
            component: "SlotMachineView"
            property alias questView: quest
            property alias jackpotView: jackpotBar
            property alias energyView: energy
            property alias multiplierView: bet
            property alias reels: cabinet.reels

            // A tall screen spreads the parts out.
            readonly property real slack: Math.max(0, parent.height - 1920) / 10

            anchors.centerIn: parent
            width: cabinet.width
            height: 1560 + 4 * slack

            SlotQuestView { id: quest; width: parent.width }
            SlotCabinet {
                id: cabinet
                z: 1
                anchors { top: quest.bottom; topMargin: 116 + 2 * machine.slack }

                Shower { id: smallMoney; source: "slots/chips/money"; count: 12; reach: 440; sparkSize: 100 }
                Shower { id: bigMoney; source: "slots/chips/money"; count: 40; reach: 820; sparkSize: 140; duration: 1.5 }
                Shower { id: crystalShower; source: "slots/chips/crystals"; count: 26; reach: 680; sparkSize: 130; duration: 1.3 }
            }
            SlotBar {
                id: energy
                component: "SlotEnergyView"
                property Item slider: energy
                property Item sliderFiller: filler
                property alias baseEnergyText: energyCount
                property alias additionalEnergyText: extraEnergy

                anchors { horizontalCenter: parent.horizontalCenter; top: cabinet.bottom; topMargin: 52 + machine.slack }
                width: 560
                height: 76
                filler.color: "#43b89c"
                filler.endColor: "#1f7f78"

                Picture { anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter } width: 124; height: 124; source: "slots/chips/energy" }
                Label { id: energyCount; anchors.centerIn: parent; font: Theme.strong; color: Theme.cream; shadow: true }
                Label {
                    id: extraEnergy
                    anchors { left: parent.right; leftMargin: 20; verticalCenter: parent.verticalCenter }
                    active: false
                    font: Theme.strong
                    color: Theme.mint
                    shadow: true
                }
            }
            SlotSpinButton { id: spin; anchors { horizontalCenter: parent.horizontalCenter; top: energy.bottom; topMargin: 56 + machine.slack } }
            SlotSideButton {
                id: bet
                component: "SlotMultiplierView"
                property alias superBetObject: superBet
                property alias slotMultiplierText: multiplier

                objectName: "slot_bet"
                anchors.verticalCenter: spin.verticalCenter
                onClicked: send("GUIAction_MultiplierButtonClick")

                KeyCaption { y: 22; height: 46; textKey: "slot_bet"; color: Theme.lilac }
                KeyCaption { id: multiplier; y: 62; height: 88; font: Theme.title; color: Theme.gold }
                Panel {
                    id: superBet
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                    width: 196
                    height: 46
                    active: false
                    radius: 23
                    color: Theme.gold
                    endColor: Theme.goldDeep

                    KeyCaption { height: 46; textKey: "slot_super_bet"; font: Theme.strong; fontSize: 26; color: Theme.ink }
                }
            }
            SlotEnergyButton {
                id: adsButton
                anchors { right: parent.right; verticalCenter: spin.verticalCenter }
                onClicked: root.send("GUIAction_SlotEnergyButtonClick")
            }
            SlotSideButton {
                id: rewardsButton
                objectName: "slot_rewards"
                anchors { right: parent.right; verticalCenter: spin.verticalCenter }
                onClicked: root.send("GUIAction_RewardButtonClick")

                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 76; height: 76; source: "icons/gift"; color: Theme.gold }
                KeyCaption { y: 104; height: 46; textKey: "slot_rewards" }
            }
            SlotSideButton {
                objectName: "slot_info"
                anchors { right: parent.right; verticalCenter: spin.verticalCenter }
                visible: root.hasSpareKey
                onClicked: root.showCombinations()

                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 84; height: 84; source: "slots/chips/jackpot" }
                KeyCaption { y: 104; height: 46; textKey: "slot_prizes" }
            }
        }
        SlotJackpotView { id: jackpotBar; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } }
        Behaviour {
            id: flights
            component: "SlotQuestChipsAnimator"
            property Item targetImage: quest.targetChipImage
            property Component chipTemplate: Picture {}
            property alias reelChips: cabinet.reelChips
        }
        RewardPopup { id: energyPopup; icon: "icons/energy"; buttonName: "slot_energy_claim" }
        RewardPopup { id: questPopup; component: "SlotQuestRewardPopupController"; buttonName: "quest_reward_claim" }
        SlotBoxWindow { id: boxWindow }
    }
    SafeDoors { id: doors; startsShut: true }
    SlotInfoWindow { id: infoWindow }
    SlotJackpotWindow { id: jackpotWindow }
}
