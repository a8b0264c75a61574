import QtQuick
import Fablekit

// A book's cover, which sinks a little under the finger.
Picture {
    property bool pressed: false

    scale: pressed ? 0.96 : 1
    fill: Picture.Crop
    radius: 24
}
