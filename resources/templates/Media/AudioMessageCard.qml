import QtQuick
import Fablekit

// The face of an audio message: who speaks, and what about.
Card {
    property alias characterName: name
    property alias messageText: message

    width: Theme.contentWidth
    height: 330
    shadow: 0

    Label { id: name; x: 190; y: 32; width: 750; maxLines: 1; font: Theme.heading; minimumSize: 34; color: Theme.roseDeep }
    Label { id: message; x: 190; y: 98; width: 750; height: 96; fontSize: 36; minimumSize: 28; color: Theme.ink }
}
