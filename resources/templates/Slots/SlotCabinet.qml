pragma ComponentBehavior: Bound
import QtQuick
import Fablekit

// The gilded case with the three reels and the result line.
Panel {
    id: cabinet

    property list<Item> reels: [left, centre, right]
    property list<Item> reelChips: [left.controlChip, centre.controlChip, right.controlChip]
    property alias resultText: result

    width: 972
    height: 820
    radius: 72
    color: Theme.roseDeep
    endColor: "#6b1838"
    borderColor: Theme.gold
    borderWidth: 8
    shadow: 30

    Repeater {
        model: 16

        Picture {
            required property int index

            x: index % 2 ? 8 : cabinet.width - 60
            y: 72 + Math.floor(index / 2) * 90
            width: 52
            height: 52
            source: "slots/lamp"
        }
    }
    Panel { anchors { fill: reelRow; margins: -10 } radius: 20; color: Theme.gold; endColor: Theme.goldDeep }
    Row {
        id: reelRow
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        spacing: 8

        SlotReel { id: left }
        SlotReel { id: centre }
        SlotReel { id: right }
    }
    Panel {
        anchors.centerIn: reelRow
        width: reelRow.width + 28
        height: 244
        radius: 24
        color: "#00ffffff"
        borderColor: Theme.rose
        borderWidth: 7
    }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -92; width: 720; height: 140; source: "slots/crest" }
    Panel {
        id: result
        component: "SlotResultText"
        property alias text: line

        anchors { left: reelRow.left; right: reelRow.right; top: reelRow.bottom; topMargin: 34 }
        height: 104
        radius: 32
        clip: true
        color: Theme.night
        borderColor: Theme.goldDeep
        borderWidth: 4

        Label {
            id: line
            anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
            font: Theme.heading
            minimumSize: 30
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
