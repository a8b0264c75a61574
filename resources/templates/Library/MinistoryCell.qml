import QtQuick
import Fablekit
import "../Widgets"

StoryRow {
    component: "MinistoryCell"
    property alias lockedMask: lockedMask
    property alias lockedTextAnimator: lockedTextAnimator
    property Item lockedText: notice.label

    LockedMask { id: lockedMask }
    Tag { id: notice; anchors.centerIn: parent; opacity: 0 }
    StateAnimator {
        id: lockedTextAnimator

        Clip {
            name: "show_text"
            Track { target: notice; property: "opacity"; from: 0; to: 1; duration: 0.15 }
            Track { target: notice; property: "zoom"; from: 0.8; to: 1.3; duration: 0.25; ease: Easing.OutBack }
            Track { target: notice; property: "opacity"; to: 0; at: 1.2; duration: 0.3 }
        }
    }
}
