import QtQuick
import Fablekit

// The ground of a cell that is as wide as the page.
TapArea {
    id: cell

    width: Theme.contentWidth
    height: 300
    scale: pressed ? 0.98 : 1

    Panel {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.plumLight
        endColor: Theme.plum
        horizontal: true
        borderColor: "#30ffffff"
        borderWidth: 2
    }
}
