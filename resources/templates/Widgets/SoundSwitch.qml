import QtQuick
import Fablekit

TapArea {
    id: toggle
    objectName: "sound"
    component: "ToggleExtended"
    property alias animator: animator
    // From 0, off, to 1, on.
    property real position: 1

    implicitWidth: 170
    implicitHeight: Theme.touch
    onClicked: send("ChangeValue_GUIAction")

    Panel {
        anchors.centerIn: parent
        width: 140
        height: 76
        radius: 38
        color: Theme.lilac

        Panel { anchors.fill: parent; radius: 38; color: Theme.roseDeep; opacity: toggle.position }
        Panel { x: 8 + 64 * toggle.position; y: 8; width: 60; height: 60; radius: 30; scale: toggle.pressed ? 0.9 : 1 }
    }
    StateAnimator {
        id: animator

        Clip { name: "sound_on_idle"; Track { target: toggle; property: "position"; to: 1 } }
        Clip { name: "sound_off_idle"; Track { target: toggle; property: "position"; to: 0 } }
        Clip { name: "sound_on"; next: "sound_on_idle"; Track { target: toggle; property: "position"; to: 1; duration: 0.15 } }
        Clip { name: "sound_off"; next: "sound_off_idle"; Track { target: toggle; property: "position"; to: 0; duration: 0.15 } }
    }
}
