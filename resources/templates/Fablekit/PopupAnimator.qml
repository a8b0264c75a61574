import QtQuick
import Fablekit

// The usual way in and out for a popup: `view` fades while `card` grows. "hide" is over within half a second.
StateAnimator {
    id: animator

    property Item view
    property Node card
    signal appeared
    signal hidden

    Clip {
        name: "appear"
        Track { target: animator.view; property: "opacity"; from: 0; to: 1; duration: 0.2 }
        Track { target: animator.card; property: "zoom"; from: 0.85; to: 1; duration: 0.3; ease: Easing.OutBack }
        Cue { at: 0.3; onFired: animator.appeared() }
    }
    Clip {
        name: "hide"
        Track { target: animator.view; property: "opacity"; to: 0; duration: 0.25 }
        Track { target: animator.card; property: "zoom"; to: 0.85; duration: 0.25; ease: Easing.InQuad }
        Cue { at: 0.3; onFired: animator.hidden() }
    }
}
