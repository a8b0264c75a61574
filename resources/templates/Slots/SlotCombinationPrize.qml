import QtQuick
import Fablekit

Behaviour {
    component: "SlotCombinationPrize"
    property alias prizeAmount: amount
    property alias currencyIcon: icon
    property alias additionalText: addition

    width: 300
    height: 64

    Row {
        spacing: 16

        Picture { id: icon; width: 64; height: 64 }
        Label { id: amount; anchors.verticalCenter: icon.verticalCenter; font: Theme.strong }
        Label { id: addition; anchors.verticalCenter: icon.verticalCenter; active: false; font: Theme.caption; color: Theme.ink }
    }
}
