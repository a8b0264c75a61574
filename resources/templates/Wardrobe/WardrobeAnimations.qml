pragma ComponentBehavior: Bound
import QtQuick
import Fablekit

// The wardrobe's two animators, and the numbers that they move and that the window's parts follow.
Behaviour {
    id: root
    component: "WardrobeAnimationController"
    property alias wardrobeAnimator: wardrobeAnimator
    property alias previewAnimator: previewAnimator
    required property Node preview

    // How far each is shown, from 0 to 1.
    property real room: 0
    property real main: 0
    property real styles: 0
    property real fullItem: 0
    property real partedItem: 0
    property real page: 1
    property real fold: 0

    signal applied(bool premium)

    component Step: Pose { stage: root }
    component Rest: Step { seconds: 0 }
    // A step that first brings in the room and the hero, where they are not there yet.
    component Entrance: Step {
        Track { target: root; property: "room"; to: 1; duration: 0.25 }
        Cue { onFired: root.send("AppearActivateBackground_AnimationEvent") }
        Cue { at: 0.1; onFired: root.send("AppearPreview_AnimationEvent") }
    }
    component FullApply: Step {
        id: fullApply
        property bool premium: false
        panel: "full_item"
        next: "idle_full_item"
        Cue { onFired: root.applied(fullApply.premium) }
    }
    // The story goes on 1.3 s after it starts.
    component PartedApply: Step {
        id: partedApply
        property bool premium: false
        Cue { onFired: root.applied(partedApply.premium) }
        Track { target: root; property: "room"; at: 0.8; to: 0; duration: 0.35 }
        Cue { at: 1.15; onFired: root.send("CloseBackground_AnimationEvent") }
        Cue { at: 1.2; onFired: root.send("HideWindowParted_Event") }
    }
    component Exit: Step {
        id: exit
        property string event
        Track { target: root; property: "room"; at: 0.35; to: 0; duration: 0.65; ease: Easing.InOutSine }
        Cue { at: 1; onFired: root.send("CloseBackground_AnimationEvent") }
        Cue { at: 1.2; onFired: root.send(exit.event) }
    }
    // The item is swapped at 0.35 s, while the hero is out of sight.
    component Turn: Clip {
        id: turn
        property real towards
        next: "wardrobe_idle"
        Track { target: root.preview; property: "offsetX"; to: turn.towards; duration: 0.3; ease: Easing.InCubic }
        Track { target: root.preview; property: "opacity"; to: 0; duration: 0.3; ease: Easing.InQuart }
        Track { target: root.preview; property: "offsetX"; at: 0.37; to: -turn.towards }
        Track { target: root.preview; property: "offsetX"; at: 0.38; to: 0; duration: 0.3; ease: Easing.OutCubic }
        Track { target: root.preview; property: "opacity"; at: 0.38; to: 1; duration: 0.3; ease: Easing.OutQuart }
    }

    StateAnimator {
        id: wardrobeAnimator
        initial: "idle_closed_all"

        Rest { name: "idle_closed_all"; Track { target: root; property: "room"; to: 0 } }

        Entrance { name: "appear_wardrobe_full"; panel: "main"; delay: 0.25; next: "idle_main" }
        Rest { name: "idle_main"; panel: "main" }
        Step { name: "hide_main"; panel: "main"; folded: true; next: "hidden_main" }
        Rest { name: "hidden_main"; panel: "main"; folded: true }
        Step { name: "show_main"; panel: "main"; next: "idle_main" }
        Step { name: "change_main_to_styles"; panel: "styles"; next: "idle_styles" }
        Exit { name: "close_main"; event: "HideWindow_Event" }

        Step { name: "appear_styles"; panel: "styles"; next: "idle_styles" }
        Rest { name: "idle_styles"; panel: "styles" }
        Step { name: "hide_styles"; panel: "styles"; folded: true; next: "hidden_styles" }
        Rest { name: "hidden_styles"; panel: "styles"; folded: true }
        Step { name: "show_styles"; panel: "styles"; next: "idle_styles" }
        Step { name: "change_styles_to_full_item"; panel: "full_item"; next: "idle_full_item" }
        Step { name: "close_styles"; panel: "main"; next: "idle_main" }
        Clip {
            name: "change_styles_page"
            next: "idle_styles"
            Track { target: root; property: "page"; from: 0; to: 1; duration: 0.25; ease: Easing.OutCubic }
        }

        Step { name: "appear_full_item"; panel: "full_item"; next: "idle_full_item" }
        Rest { name: "idle_full_item"; panel: "full_item" }
        Step { name: "hide_full_item"; panel: "full_item"; folded: true; next: "hidden_full_item" }
        Rest { name: "hidden_full_item"; panel: "full_item"; folded: true }
        Step { name: "show_full_item"; panel: "full_item"; next: "idle_full_item" }
        FullApply { name: "apply_free_full_item" }
        FullApply { name: "apply_premium_full_item"; premium: true }
        Step { name: "close_full_item"; panel: "styles"; next: "idle_styles" }

        Entrance { name: "appear_wardrobe_parted"; panel: "parted_item"; delay: 0.25; next: "idle_parted_item" }
        Rest { name: "idle_parted_item"; panel: "parted_item" }
        Step { name: "hide_parted_item"; panel: "parted_item"; folded: true; next: "hidden_parted_item" }
        Rest { name: "hidden_parted_item"; panel: "parted_item"; folded: true }
        Step { name: "show_parted_item"; panel: "parted_item"; next: "idle_parted_item" }
        PartedApply { name: "apply_free_parted_item" }
        PartedApply { name: "apply_premium_parted_item"; premium: true }
        Exit { name: "close_parted_item"; event: "HideWindowParted_Event" }
    }

    StateAnimator {
        id: previewAnimator
        initial: "hidden"

        Clip {
            name: "hidden"
            Track { target: root.preview; property: "opacity"; to: 0 }
            Track { target: root.preview; property: "offsetX"; to: -320 }
        }
        Clip {
            name: "appear"
            next: "wardrobe_idle"
            Track { target: root.preview; property: "opacity"; to: 1; duration: 0.35; ease: Easing.OutQuart }
            Track { target: root.preview; property: "offsetX"; to: 0; duration: 0.35; ease: Easing.OutCubic }
        }
        Clip { name: "wardrobe_idle" }
        Clip {
            name: "hide"
            next: "hidden"
            Track { target: root.preview; property: "opacity"; to: 0; duration: 0.35; ease: Easing.InQuart }
            Track { target: root.preview; property: "offsetX"; to: -320; duration: 0.35; ease: Easing.InCubic }
        }
        Turn { name: "wardrobe_change_left_click"; towards: 420 }
        Turn { name: "wardrobe_change_right_click"; towards: -420 }
    }
}
