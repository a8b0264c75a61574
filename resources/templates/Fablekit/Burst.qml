pragma ComponentBehavior: Bound
import QtQuick
import Fablekit

// Sparks that fly out from its centre to `reach` and fade. They are there, hidden, while it rests, so that their
// pictures can be made ready before it plays.
Effect {
    id: burst

    property string source: "icons/sparkle"
    property color color: Theme.gold
    property int count: 14
    property real reach: 320
    property real sparkSize: 64

    duration: 0.9

    Repeater {
        model: burst.count

        Picture {
            required property int index
            readonly property real angle: index * 2.39996
            readonly property real distance: burst.reach * (0.3 + 0.7 * Math.sqrt((index + 1) / burst.count)) * (1 - Math.pow(1 - burst.progress, 3))

            x: (burst.width - width) / 2 + Math.cos(angle) * distance
            y: (burst.height - height) / 2 + Math.sin(angle) * distance
            width: burst.sparkSize * (0.6 + (index % 3) * 0.2)
            height: width
            visible: burst.playing
            opacity: Math.min(1, 2.5 * (1 - burst.progress))
            source: burst.source
            color: burst.color
        }
    }
}
