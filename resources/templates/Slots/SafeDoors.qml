pragma ComponentBehavior: Bound
import QtQuick
import Fablekit

// Two leaves that shut over the screen; the wheel turns, and they part on what has changed behind them.
Behaviour {
    id: safe

    component: "SafeWindowAnimator"
    property alias animator: animator
    property alias doors: doors

    property real shut: 0
    // For a window with nothing under it, over which the leaves could be seen to close.
    property bool startsShut: false
    // The seconds for which the screen is left to be read before the leaves set off.
    property real lead: 0
    readonly property real met: startsShut ? 0.02 : lead + 0.28

    anchors.fill: parent

    component Leaf: Panel {
        width: Math.ceil(safe.width / 2)
        height: safe.height
        color: Theme.plumLight
        endColor: Theme.night
        borderColor: Theme.goldDeep
        borderWidth: 8

        Panel {
            anchors { fill: parent; margins: 76 }
            radius: Theme.radius
            color: "#50140a1e"
            borderColor: "#70f7d481"
            borderWidth: 4
        }
        Repeater {
            model: 24

            Panel {
                required property int index

                x: index % 2 ? 30 : safe.width / 2 - 54
                y: (Math.floor(index / 2) + 0.5) * safe.height / 12
                width: 24
                height: 24
                radius: 12
                color: Theme.gold
                endColor: Theme.goldDeep
            }
        }
    }

    Node {
        id: doors
        anchors.fill: parent
        active: false

        Blocker {}
        Leaf { x: safe.width / 2 + (1 - safe.shut) * (width + wheel.width / 2) }
        Leaf {
            x: (safe.shut - 1) * (width + wheel.width / 2)

            Picture {
                id: wheel
                anchors { horizontalCenter: parent.right; verticalCenter: parent.verticalCenter }
                width: 520
                height: 520
                source: "slots/wheel"
            }
        }
    }
    StateAnimator {
        id: animator

        Clip {
            name: "safe_open"
            Track { target: safe; property: "shut"; to: safe.startsShut ? 1 : 0 }
            Track { target: safe; property: "shut"; at: safe.lead; to: 1; duration: safe.met - safe.lead; ease: Easing.InQuad }
            Track { target: wheel; property: "rotation"; at: safe.met; from: 0; to: 180; duration: 0.45; ease: Easing.InOutQuad }
            Track { target: safe; property: "shut"; at: safe.met + 0.45; to: 0; duration: 0.4; ease: Easing.InQuad }
            Cue { at: 0; onFired: safe.send("AnimationEvent_SetupWindow") }
            Cue { at: safe.met + 0.02; onFired: safe.send("AnimationEvent_EnableWindow") }
            Cue { at: safe.met + 0.85; onFired: safe.send("AnimationEvent_OnOpenAnimationEnd") }
        }
        Clip {
            name: "safe_close"
            Track { target: safe; property: "shut"; to: 1; duration: 0.28; ease: Easing.InQuad }
            Track { target: wheel; property: "rotation"; at: 0.28; from: 180; to: 0; duration: 0.3; ease: Easing.InOutQuad }
            Track { target: safe; property: "shut"; at: 0.58; to: 0; duration: 0.3; ease: Easing.InQuad }
            Cue { at: 0.3; onFired: safe.send("AnimationEvent_DisableWindow") }
            Cue { at: 0.88; onFired: safe.send("AnimationEvent_OnCloseAnimationEnd") }
        }
    }
}
