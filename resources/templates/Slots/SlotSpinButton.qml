import QtQuick
import Fablekit

TapArea {
    id: button

    component: "ButtonLongPress"
    property int pressedTimeToActivate: 1
    property alias buttonAnimator: animator

    property bool automatic: false

    objectName: "spin"
    width: 420
    height: 220
    onPointerDown: send("GUIAction_ButtonPressed")
    onPointerUp: send("GUIAction_ButtonReleased")

    component Caption: Label {
        x: 36
        width: 348
        color: Theme.cream
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Panel { y: 20; width: parent.width; height: 200; radius: 70; color: button.automatic ? "#14544f" : "#7a1d45"; shadow: 16 }
    Panel {
        id: face
        width: parent.width
        height: 200
        radius: 70
        color: button.automatic ? "#43b89c" : Theme.rose
        endColor: button.automatic ? "#1f7f78" : Theme.roseDeep
        borderColor: Theme.gold
        borderWidth: 6

        Caption { y: 22; height: 108; visible: !button.automatic; textKey: "slot_spin"; font: Theme.display; minimumSize: 48; shadow: true }
        Caption { y: 126; height: 44; visible: !button.automatic; textKey: "slot_spin_hint"; font: Theme.caption; fontSize: 28; minimumSize: 20 }
        Caption { y: 22; height: 108; visible: button.automatic; textKey: "slot_auto"; font: Theme.display; minimumSize: 48; shadow: true }
        Caption { y: 126; height: 44; visible: button.automatic; textKey: "slot_auto_hint"; font: Theme.caption; fontSize: 28; minimumSize: 20 }
    }
    StateAnimator {
        id: animator
        initial: "up"

        Clip {
            name: "up"
            trigger: "release"
            Track { target: button; property: "automatic"; to: false }
            Track { target: face; property: "offsetY"; to: 0; duration: 0.12 }
        }
        Clip {
            name: "down"
            trigger: "press"
            Track { target: face; property: "offsetY"; to: -16; duration: 0.06 }
        }
        Clip {
            name: "held"
            trigger: "long_press"
            Track { target: button; property: "automatic"; to: true }
            Track { target: face; property: "offsetY"; to: -16; duration: 0.06 }
        }
    }
}
