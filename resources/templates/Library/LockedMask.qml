import QtQuick
import Fablekit

Panel {
    anchors.fill: parent
    radius: Theme.radius
    color: "#901d0f29"

    Picture {
        anchors { right: parent.right; rightMargin: 48; verticalCenter: parent.verticalCenter }
        width: 72
        height: 72
        source: "icons/lock"
        color: Theme.gold
    }
}
