import QtQuick
import Fablekit

// It nods twice and then rests, so that a story left open draws nothing.
Panel {
    id: hint

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
    width: row.width + 80
    height: 88
    active: false
    radius: height / 2
    color: "#d91d0f29"
    borderColor: "#80f7d481"
    borderWidth: 2

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 16
        Picture { anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; source: "icons/sparkle"; color: Theme.gold }
        Label { textKey: "story_tap_hint"; font: Theme.body; color: Theme.cream }
    }

    Behaviour {
        component: "RunNextTaskButton"
        property alias button: next
        anchors.fill: parent
        TapArea { id: next; objectName: "story_next"; anchors.fill: parent }
    }

    StateAnimator {
        initial: "appear"
        Clip {
            name: "appear"
            Track { target: hint; property: "opacity"; from: 0; to: 1; duration: 0.4 }
            Track { target: hint; property: "offsetY"; from: -30; to: 14; duration: 0.4; ease: Easing.OutSine }
            Track { target: hint; property: "offsetY"; at: 0.4; to: 0; duration: 0.35; ease: Easing.InOutSine }
            Track { target: hint; property: "offsetY"; at: 0.75; to: 14; duration: 0.35; ease: Easing.InOutSine }
            Track { target: hint; property: "offsetY"; at: 1.1; to: 0; duration: 0.35; ease: Easing.InOutSine }
        }
    }
}
