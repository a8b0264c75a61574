import QtQuick
import Fablekit

// Keeps every press from what lies behind it.
TapArea {
    anchors.fill: parent
    blocksWheel: true
}
