import QtQuick
import Fablekit

// The picture is wider than the screen, so that it can shift towards the speaker and shake without showing an edge.
Behaviour {
    id: root
    component: ["BackgroundUIBehaviour", "ForeGroundController"]
    property alias background: background
    property alias foreground: foreground
    property alias animator: animator
    property alias foregroundAnimator: foregroundAnimator
    property alias proxyAnimator: proxyAnimator
    // The fade lies over the characters too, so the scene places it.
    required property FadeLayer fade
    property Item fadeImage: fade.image
    property Item fadeAnimator: fade.animator
    readonly property real shift: 110

    anchors.fill: parent

    NightSky {}
    Node {
        id: stage
        anchors.fill: parent

        Node {
            id: proxy
            anchors { fill: parent; leftMargin: -root.shift - 40; rightMargin: -root.shift - 40 }

            Picture { id: background; anchors.fill: parent; fill: Picture.Crop; visible: foreground.opacity < 1 }
            Picture { id: foreground; anchors.fill: parent; fill: Picture.Crop }
        }
    }
    Panel { id: flash; anchors.fill: parent; color: "white"; opacity: 0; visible: opacity > 0 }

    StateAnimator {
        id: proxyAnimator
        Clip {
            name: "proxy_left"
            next: "proxy_left_idle"
            Track { target: proxy; property: "offsetX"; to: root.shift; duration: 0.6; ease: Easing.InOutCubic }
        }
        Clip {
            name: "proxy_right"
            next: "proxy_right_idle"
            Track { target: proxy; property: "offsetX"; to: -root.shift; duration: 0.6; ease: Easing.InOutCubic }
        }
        Clip { name: "proxy_left_idle" }
        Clip { name: "proxy_right_idle" }
    }
    StateAnimator {
        id: foregroundAnimator
        Clip {
            name: "foreground_show"
            Track { target: foreground; property: "opacity"; from: 0; to: 1; duration: 1.6; ease: Easing.InOutSine }
            Cue { at: 1.6; onFired: root.send("ForegroundShowDone_AnimEvent") }
        }
    }

    // The animations that a scenario may name. Each ends at rest, within the second that the story waits for it.
    StateAnimator {
        id: animator
        Clip {
            name: "shake"
            Track { target: stage; property: "offsetX"; to: 36; duration: 0.05 }
            Track { target: stage; property: "offsetX"; at: 0.05; to: -34; duration: 0.09 }
            Track { target: stage; property: "offsetX"; at: 0.14; to: 28; duration: 0.09 }
            Track { target: stage; property: "offsetX"; at: 0.23; to: -22; duration: 0.1 }
            Track { target: stage; property: "offsetX"; at: 0.33; to: 14; duration: 0.1 }
            Track { target: stage; property: "offsetX"; at: 0.43; to: -7; duration: 0.12 }
            Track { target: stage; property: "offsetX"; at: 0.55; to: 0; duration: 0.15 }
        }
        Clip {
            name: "zoom_in"
            Track { target: stage; property: "zoom"; to: 1.18; duration: 0.55; ease: Easing.OutCubic }
            Track { target: stage; property: "zoom"; at: 0.6; to: 1; duration: 0.38; ease: Easing.InOutSine }
        }
        Clip {
            name: "zoom_out"
            Track { target: stage; property: "zoom"; to: 1.22; duration: 0.12; ease: Easing.OutQuad }
            Track { target: stage; property: "zoom"; at: 0.12; to: 1; duration: 0.86; ease: Easing.InOutSine }
        }
        Clip {
            name: "flash"
            Track { target: flash; property: "opacity"; from: 0; to: 0.95; duration: 0.08 }
            Track { target: flash; property: "opacity"; at: 0.14; to: 0; duration: 0.7; ease: Easing.OutQuad }
        }
    }
}
