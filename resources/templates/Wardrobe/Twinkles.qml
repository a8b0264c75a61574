pragma ComponentBehavior: Bound
import QtQuick
import Fablekit

// Sparks that rise and glint around a premium item, hidden but there while it rests, so that their pictures can be made
// ready before it plays.
Effect {
    id: effect
    duration: 3
    loop: true

    Repeater {
        model: 16
        Picture {
            required property int index
            readonly property real age: (effect.progress + index * 0.618) % 1
            x: effect.width * (index * 0.377 % 1) - width / 2
            y: effect.height * (0.2 + index * 0.29 % 0.8) - 180 * age
            width: 40 + index % 3 * 20
            height: width
            visible: effect.playing
            opacity: Math.sin(Math.PI * age)
            source: "icons/sparkle"
            color: index % 4 === 0 ? Theme.cream : Theme.gold
        }
    }
}
