import QtQuick
import Fablekit

Panel {
    id: bar

    property real value: 0
    property real maxValue: 1
    readonly property real fraction: maxValue > 0 ? Math.min(1, value / maxValue) : 0

    implicitWidth: 600
    implicitHeight: 24
    radius: height / 2
    color: "#50795c92"

    Panel {
        width: Math.max(height, bar.width * bar.fraction)
        height: bar.height
        visible: bar.fraction > 0
        radius: height / 2
        horizontal: true
        color: Theme.rose
        endColor: Theme.gold
    }
}
