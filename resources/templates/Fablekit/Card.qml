import QtQuick
import Fablekit

// A cream panel. Text on it is `Theme.ink`.
Panel {
    color: Theme.cream
    endColor: Theme.creamShade
    radius: Theme.radius
    borderColor: Theme.gold
    borderWidth: 4
    shadow: 20
}
