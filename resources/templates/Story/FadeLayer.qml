import QtQuick
import Fablekit

// The colour through which the story fades. It takes no input.
Node {
    id: fade
    property alias image: image
    property alias animator: animator

    anchors.fill: parent
    opacity: 0
    visible: opacity > 0

    Panel { id: image; anchors.fill: parent; color: "black" }

    StateAnimator {
        id: animator
        Clip {
            // The picture is swapped at 1.6 s, and the next line comes at 2 s.
            name: "fade_to_black"
            Track { target: fade; property: "opacity"; to: 1; duration: 1.2; ease: Easing.InOutSine }
            Track { target: fade; property: "opacity"; at: 1.66; to: 0; duration: 0.6; ease: Easing.OutSine }
        }
        Clip {
            name: "fade_from_black"
            Track { target: fade; property: "opacity"; from: 1; to: 0; duration: 0.8; ease: Easing.InOutSine }
        }
    }
}
