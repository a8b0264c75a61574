import QtQuick
import Fablekit

// A fill bar. `color` is the track's.
Panel {
    id: bar
    component: "SlicedSlider"
    property alias filler: filler
    property real minSize: height
    property real maxSize: width
    property alias fillColor: filler.color
    property alias fillEndColor: filler.endColor

    implicitWidth: 600
    implicitHeight: 24
    radius: height / 2
    color: "#50795c92"

    Panel {
        id: filler
        active: false
        height: bar.height
        radius: height / 2
        horizontal: true
        color: Theme.rose
        endColor: Theme.gold
    }
}
