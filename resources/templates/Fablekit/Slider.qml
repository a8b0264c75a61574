import QtQuick
import Fablekit

TapArea {
    id: slider

    property alias value: bar.value
    property alias maxValue: bar.maxValue
    signal moved

    implicitWidth: 600
    implicitHeight: Theme.touch
    keepsDrag: true
    onDragged: position => {
        value = maxValue * Math.max(0, Math.min(1, (position.x - bar.x) / bar.width))
        moved()
    }

    ProgressBar { id: bar; anchors.centerIn: parent; width: parent.width - knob.width; height: 16 }
    Panel {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        x: bar.width * bar.fraction
        width: 48
        height: 48
        scale: slider.pressed ? 1.2 : 1
        radius: 24
        color: Theme.cream
        borderColor: Theme.roseDeep
        borderWidth: 6
    }
}
