import QtQuick
import Fablekit

// The background of a full-screen window.
Panel {
    anchors.fill: parent
    color: Theme.plum
    endColor: Theme.night

    Blocker {}
}
