import QtQuick
import Fablekit

// The veil behind a popup.
Panel {
    anchors.fill: parent
    color: Theme.veil

    Blocker {}
}
