import QtQuick
import Fablekit

// One reel. Its four rows run round a loop as `phase` goes from 0 to 4, and each takes a new chip while it is out of
// sight: the bottom row at phase 0, the middle one at 1, the control row at 2 and the top one at 3.
Panel {
    id: reel

    component: "SlotColumnAnimationHelper"
    property alias columnAnimator: animator
    property list<Item> chips: [top, control, middle, bottom]
    property alias controlChip: control

    property real phase: 0
    readonly property bool turning: phase % 4 !== 0
    readonly property real pitch: 236
    // The seconds in which a row moves up to the next one's place at full speed.
    readonly property real beat: 0.09

    function place(row: int): real {
        return (height - 204) / 2 + ((row + phase + 5) % 4 - 2) * pitch
    }
    function change(row: string) {
        send("AnimationEvent_Change" + row + "Chip")
    }

    width: 272
    height: 560
    clip: true
    color: Theme.cream

    component Chip: Picture {
        component: "SlotChip"
        x: 34
        width: 204
        height: 204
    }

    Chip { id: top; y: reel.place(0) }
    Chip { id: control; y: reel.place(1) }
    Chip { id: middle; y: reel.place(2) }
    Chip { id: bottom; y: reel.place(3) }

    Panel { width: parent.width; height: 170; color: "#d02a1238"; endColor: "#002a1238" }
    Panel { anchors.bottom: parent.bottom; width: parent.width; height: 170; color: "#002a1238"; endColor: "#d02a1238" }

    StateAnimator {
        id: animator
        initial: "idle"

        Clip {
            name: "idle"
            Track { target: reel; property: "phase"; to: 0 }
        }
        Clip {
            name: "start"
            Track { target: reel; property: "phase"; from: 0; to: -0.22; duration: 0.14; ease: Easing.OutQuad }
            Track { target: reel; property: "phase"; at: 0.14; to: 0; duration: 0.06; ease: Easing.InQuad }
            Cue { at: 0.2; onFired: { reel.send("AnimationEvent_EndStartAnimation"); animator.play("spin") } }
        }
        Clip {
            name: "spin"
            loop: true
            Track { target: reel; property: "phase"; from: 0; to: 4; duration: 4 * reel.beat; ease: Easing.Linear }
            Cue { at: 0; onFired: reel.change("Bottom") }
            Cue { at: reel.beat; onFired: reel.change("Middle") }
            Cue { at: 2 * reel.beat; onFired: reel.change("Control") }
            Cue { at: 3 * reel.beat; onFired: reel.change("Top") }
            Cue { at: 4 * reel.beat; onFired: reel.send("AnimationEvent_MiddleSpinEnd") }
        }
        // Drops into place with a bounce.
        Clip {
            name: "normal_end"
            Track { target: reel; property: "phase"; from: 0; to: 3; duration: 3 * reel.beat; ease: Easing.Linear }
            Track { target: reel; property: "phase"; at: 3 * reel.beat; to: 4; duration: 0.4; ease: Easing.OutBack }
            Cue { at: 2 * reel.beat; onFired: reel.change("Control") }
            Cue { at: 3 * reel.beat; onFired: reel.change("Top") }
            Cue { at: 0.68; onFired: reel.send("AnimationEvent_SpinEnd") }
        }
        // All but stops one chip early, then slips on.
        Clip {
            name: "miss_end"
            Track { target: reel; property: "phase"; from: 0; to: 2; duration: 2 * reel.beat; ease: Easing.Linear }
            Track { target: reel; property: "phase"; at: 2 * reel.beat; to: 3.1; duration: 0.5; ease: Easing.OutQuart }
            Track { target: reel; property: "phase"; at: 0.72; to: 4; duration: 0.5; ease: Easing.InOutBack }
            Cue { at: 2 * reel.beat; onFired: reel.change("Control") }
            Cue { at: 0.4; onFired: reel.change("Top") }
            Cue { at: 1.24; onFired: reel.send("AnimationEvent_SpinEnd") }
        }
        // Runs past its chip, teeters and rolls back.
        Clip {
            name: "close_to_miss_end"
            Track { target: reel; property: "phase"; from: 0; to: 3; duration: 3 * reel.beat; ease: Easing.Linear }
            Track { target: reel; property: "phase"; at: 3 * reel.beat; to: 4.46; duration: 0.6; ease: Easing.OutQuart }
            Track { target: reel; property: "phase"; at: 0.92; to: 4; duration: 0.34; ease: Easing.InOutBack }
            Cue { at: 2 * reel.beat; onFired: reel.change("Control") }
            Cue { at: 3 * reel.beat; onFired: reel.change("Top") }
            Cue { at: 1.28; onFired: reel.send("AnimationEvent_SpinEnd") }
        }
    }
}
