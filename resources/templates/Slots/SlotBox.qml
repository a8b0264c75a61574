import QtQuick
import Fablekit

TapArea {
    id: box

    component: "SlotBox"
    property alias animator: animator
    property alias countText: count
    property Item button: box

    // 0 shut, 1 open.
    property real opened: 0

    width: 300
    height: 360
    onClicked: send("GUIAction_ButtonClick")

    Node {
        id: chest
        anchors.bottom: parent.bottom
        width: 300
        height: 300
        scale: box.pressed ? 0.94 : 1

        Picture { anchors.fill: parent; source: "slots/chest_inside"; scaleY: Math.max(0, 2 * box.opened - 1) }
        Picture { id: coins; anchors.fill: parent; source: "slots/chest_coins"; opacity: 0 }
        Picture { anchors.fill: parent; source: "slots/chest_lid"; scaleY: Math.max(0, 1 - 2 * box.opened) }
        Picture { anchors.fill: parent; source: "slots/chest_body" }
        Burst { id: sparks; anchors.centerIn: parent; reach: 200; count: 10 }
    }
    Label {
        id: count
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        font: Theme.title
        color: coins.opacity > 0 ? Theme.gold : Theme.lilac
        opacity: box.opened
        offsetY: 60 * (box.opened - 1)
        shadow: true
    }
    StateAnimator {
        id: animator

        Clip {
            name: "idle"
            Track { target: box; property: "opened"; to: 0 }
            Track { target: coins; property: "opacity"; to: 0 }
        }
        Clip {
            name: "open"
            Track { target: chest; property: "zoom"; from: 0.85; to: 1; duration: 0.4; ease: Easing.OutBack }
            Track { target: box; property: "opened"; to: 1; duration: 0.35 }
            Track { target: coins; property: "opacity"; at: 0.12; to: 1; duration: 0.15 }
            Cue { at: 0.2; onFired: sparks.play() }
            Cue { at: 1; onFired: box.send("AnimationEvent_OpenEnd") }
        }
        Clip {
            name: "open_empty"
            Track { target: box; property: "opened"; to: 1; duration: 0.35 }
            Track { target: chest; property: "rotation"; from: -7; to: 0; duration: 0.7; ease: Easing.OutElastic }
            Cue { at: 1; onFired: box.send("AnimationEvent_OpenEnd") }
        }
    }
}
