pragma ComponentBehavior: Bound
import QtQuick
import Fablekit

// The gilded case with the three reels and the result line.
Panel {
    id: cabinet

    property list<Item> reels: [left, centre, right]
    property list<Item> reelChips: [left.controlChip, centre.controlChip, right.controlChip]
    property alias resultText: result

    readonly property bool turning: left.turning || right.turning
    // Which pair of lamps in every four is dark, while the light runs down the case.
    readonly property int chase: Math.floor((right.turning ? right : left).phase + 4) % 4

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
            opacity: cabinet.turning && (Math.floor(index / 2) + 4 - cabinet.chase) % 4 > 1 ? 0.3 : 1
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
        // Above the showers of coins, which would hide the amount.
        z: 1
        height: 104
        radius: 32
        clip: true
        color: Theme.night
        borderColor: Theme.goldDeep
        borderWidth: 4

        Row {
            anchors.centerIn: parent
            spacing: 36
            opacity: 0.35 * (line.text === "" ? 1 : 1 - line.opacity)

            Repeater {
                model: 3

                Picture { width: 44; height: 44; source: "icons/sparkle"; color: Theme.gold }
            }
        }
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
