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
        anchors { left: parent.left; top: parent.top; margins: 20 }
        width: content.width + 48
        height: 68
        radius: 34
        color: "#e01d0f29"

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 12

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 36; height: 36; source: "icons/lock"; color: Theme.gold }
            Label { textKey: "girl_not_met"; font: Theme.caption; color: Theme.cream }
        }
    }
    StateAnimator {
        id: animator

        Clip {
            name: "nudge"
            Track { target: mark; property: "zoom"; from: 1.2; to: 1; duration: 0.4; ease: Easing.OutBack }
        }
    }
}
