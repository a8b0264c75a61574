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
    // Until the leaves meet over a window that is being opened.
    property bool opening: false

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
            Track { target: safe; property: "opening"; from: true; at: 0.32; to: false }
            Track { target: safe; property: "shut"; from: 0; to: 1; duration: 0.28; ease: Easing.InQuad }
            Track { target: wheel; property: "rotation"; at: 0.28; from: 0; to: 180; duration: 0.36; ease: Easing.InOutQuad }
            Track { target: safe; property: "shut"; at: 0.64; to: 0; duration: 0.34; ease: Easing.InQuad }
            Cue { at: 0; onFired: safe.send("AnimationEvent_SetupWindow") }
            Cue { at: 0.3; onFired: safe.send("AnimationEvent_EnableWindow") }
            Cue { at: 0.98; onFired: safe.send("AnimationEvent_OnOpenAnimationEnd") }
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
