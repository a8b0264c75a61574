import QtQuick
import Fablekit

Panel {
    component: "SlotQuestView"
    property alias targetChipImage: targetChip
    property alias rewardChipImage: rewardChip
    property alias rewardCountText: rewardCount
    property alias progressText: progress
    property alias slider: bar
    property Item sliderFiller: bar.filler
    property alias rewardShineTransform: shine

    height: 184
    radius: Theme.radius
    color: "#d9341a47"
    borderColor: "#80f7d481"
    borderWidth: 3

    Picture { id: targetChip; x: 30; anchors.verticalCenter: parent.verticalCenter; width: 132; height: 132 }
    Label {
        anchors { left: bar.left; right: bar.right; bottom: bar.top; bottomMargin: 10 }
        height: 52
        textKey: "slot_quest_header"
        visible: targetChip.active
        font: Theme.caption
        minimumSize: 24
        color: Theme.lilac
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    SlotBar {
        id: bar
        anchors { left: parent.left; right: parent.right; leftMargin: 188; rightMargin: 200 }
        y: 88
        height: 64

        Label { id: progress; anchors.centerIn: parent; font: Theme.strong; fontSize: 36; color: Theme.cream; shadow: true }
    }
    Picture { id: shine; anchors.centerIn: rewardChip; width: 170; height: 170; source: "slots/shine" }
    Picture { id: rewardChip; anchors { right: parent.right; rightMargin: 50 } y: 22; width: 100; height: 100 }
    Panel {
        anchors { horizontalCenter: rewardChip.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: rewardCount.width + 36
        height: 48
        visible: rewardChip.active
        radius: 24
        color: Theme.night

        Label { id: rewardCount; anchors.centerIn: parent; font: Theme.strong; fontSize: 34; color: Theme.gold }
    }
}
