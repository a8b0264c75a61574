import QtQuick
import Fablekit

CanvasLayer {
    id: root

    component: "SlotJackpotWindow"
    property alias animator: animator
    property alias energyCell: energy
    property Item energyReward: energy.label
    property alias moneyCell: money
    property Item moneyReward: money.label
    property alias keysCell: keys
    property Item keysReward: keys.label
    property alias crystalsCell: crystals
    property Item crystalsReward: crystals.label

    order: Order.popups
    shown: false

    component Prize: Price {
        size: 68
        spacing: 24
        color: Theme.ink
    }

    Node {
        id: view
        anchors.fill: parent

        Backdrop {}
        Card {
            id: card
            anchors { centerIn: parent; verticalCenterOffset: 60 }
            width: 840
            height: body.height + 250

            Picture { anchors.centerIn: badge; width: 640; height: 640; source: "slots/shine" }
            Picture { id: badge; anchors.horizontalCenter: parent.horizontalCenter; y: -170; width: 340; height: 340; source: "slots/chips/jackpot" }
            Burst { id: sparks; anchors.centerIn: badge; reach: 520; count: 24 }
            Column {
                id: body
                y: 180
                width: parent.width
                spacing: 44

                Label { anchors.horizontalCenter: parent.horizontalCenter; textKey: "slot_jackpot_title"; font: Theme.display; color: Theme.roseDeep }
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Prize { id: energy; icon: "icons/energy" }
                    Prize { id: money; icon: "icons/money" }
                    Prize { id: keys; icon: "icons/key" }
                    Prize { id: crystals; icon: "icons/crystal" }
                }
                Button {
                    objectName: "jackpot_claim"
                    anchors.horizontalCenter: parent.horizontalCenter
                    look: Button.Gold
                    textKey: "slot_jackpot_claim"
                    onClicked: root.send("GUIAction_GetJackpot")
                }
            }
        }
    }
    StateAnimator {
        id: animator

        Clip {
            name: "show"
            Track { target: view; property: "opacity"; from: 0; to: 1; duration: 0.2 }
            Track { target: card; property: "zoom"; from: 0.6; to: 1; duration: 0.45; ease: Easing.OutBack }
            Cue { at: 0.2; onFired: sparks.play() }
        }
        Clip {
            name: "hide"
            Track { target: view; property: "opacity"; to: 0; duration: 0.25 }
            Track { target: card; property: "zoom"; to: 0.85; duration: 0.25; ease: Easing.InQuad }
            Cue { at: 0.25; onFired: root.send("AnimationEvent_OnWindowHide") }
        }
    }
}
