import QtQuick
import Fablekit

// Lies over a mini-story's cell on the dating page.
TapArea {
    id: button

    property alias notMetMark: mark
    property alias notMetAnimator: animator

    component: "GirlButton"
    anchors.fill: parent
    onClicked: button.send("Open")

    Panel {
        id: mark
        anchors { centerIn: parent; verticalCenterOffset: -30 }
        width: Math.min(parent.width - 24, 340)
        height: 96
        radius: 24
        color: "#e01d0f29"

        Label { anchors { fill: parent; margins: 8 } textKey: "girl_not_met"; font: Theme.caption; minimumSize: 24; color: Theme.cream; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
    }
    StateAnimator {
        id: animator

        Clip {
            name: "nudge"
            Track { target: mark; property: "zoom"; from: 1.2; to: 1; duration: 0.4; ease: Easing.OutBack }
        }
    }
}
