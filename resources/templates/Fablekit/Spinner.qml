import QtQuick
import Fablekit

Node {
    implicitWidth: 140
    implicitHeight: 140

    Picture { id: ring; anchors.fill: parent; source: "icons/spinner"; color: Theme.gold }
    StateAnimator {
        initial: "turn"

        Clip {
            name: "turn"
            loop: true
            Track { target: ring; property: "rotation"; from: 0; to: 360; duration: 1 }
        }
    }
}
