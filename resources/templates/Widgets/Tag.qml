import QtQuick
import Fablekit

// A small rounded badge with a text.
Panel {
    property alias label: label
    property alias textKey: label.textKey

    width: label.width + 48
    height: 60
    radius: 30
    color: Theme.gold
    endColor: Theme.goldDeep

    Label { id: label; anchors.centerIn: parent; font: Theme.strong; fontSize: 30; color: Theme.ink }
}
