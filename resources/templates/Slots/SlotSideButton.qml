import QtQuick
import Fablekit

// A plum key beside the spin button.
TapArea {
    id: button

    default property alias face: plate.data

    width: 232
    height: 170

    data: Panel {
        id: plate
        anchors.fill: parent
        scale: button.pressed ? 0.94 : 1
        radius: 48
        color: Theme.plumLight
        endColor: Theme.plum
        borderColor: Theme.goldDeep
        borderWidth: 4
        shadow: 12
    }
}
