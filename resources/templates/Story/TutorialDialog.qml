import QtQuick
import Fablekit

// A line with a small guide looking over its card.
LineDialog {
    id: line
    component: "TutorialUiDialogBehaviour"
    property alias dialogTransform: line
    property alias avatarImage: avatar

    Picture {
        id: avatar
        z: 2
        x: line.card.x + 24
        y: line.card.y - 110
        width: 160
        height: 160
        opacity: line.entry
        source: "story/face_happy"
    }
}
