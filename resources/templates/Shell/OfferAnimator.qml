import QtQuick
import Fablekit
import "../Popups"

// Brings an offer window in and takes it away. The window is ready from its first frame, so no tap on its close
// button can come too early.
StateAnimator {
    id: animator

    property Node window
    property PopupCard frame

    Clip {
        name: "appear"
        Cue { onFired: animator.window.send("OnWindowReady_AnimationEvent") }
        Track { target: animator.frame; property: "opacity"; from: 0; to: 1; duration: 0.2 }
        Track { target: animator.frame.card; property: "zoom"; from: 0.85; to: 1; duration: 0.3; ease: Easing.OutBack }
    }
    Clip {
        name: "hide"
        Track { target: animator.frame; property: "opacity"; to: 0; duration: 0.25 }
        Cue { at: 0.3; onFired: animator.window.send("OnHideAnimationEnd") }
    }
}
