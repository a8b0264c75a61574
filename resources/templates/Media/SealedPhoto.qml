import QtQuick
import Fablekit

// What stands in for a photo that has not been bought.
Panel {
    radius: 24
    color: Theme.rose
    endColor: Theme.plumLight

    Picture { anchors.centerIn: parent; width: parent.width * 0.8; height: width; source: "media/envelope" }
}
