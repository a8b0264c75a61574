import QtQuick
import Fablekit

// The bar of the energy, the quest and the jackpot.
Panel {
    id: bar

    property real value: 0
    property real maxValue: 1
    property alias filler: filler

    radius: height / 2
    color: "#e6140a1e"
    borderColor: "#90f7d481"
    borderWidth: 3

    Panel {
        id: filler
        x: 7
        y: 7
        width: Math.max(height, (bar.width - 14) * bar.value / bar.maxValue)
        height: bar.height - 14
        radius: height / 2
        color: Theme.rose
        endColor: Theme.roseDeep
    }
}
