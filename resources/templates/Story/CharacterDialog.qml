import QtQuick
import Fablekit

// A line with its speaker, who slides in from `side`, and with the answers when it is a choice.
LineDialog {
    id: line
    component: "HeroUiDialogBehaviour"
    property alias character: character
    property alias optionsParent: options
    property Component optionTemplate: OptionButton { active: false; width: parent?.width ?? 0 }
    property int optionsCount: 0

    roomBelow: optionsCount > 0 ? optionsCount * (132 + options.spacing) + 8 : 0

    CharacterView {
        id: character
        anchors.bottom: parent.bottom
        x: (line.width - width) / 2 + line.side * line.width * 0.13
        height: Math.min(line.height * 0.89, 1960)
        offsetX: line.side * line.width * 0.45 * (1 - line.entry)
        // Solid for most of the way, since half-clear layers show through one another.
        opacity: Math.min(1, 2 * line.entry)
    }
    Column {
        id: options
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: line.card.y + line.card.height + Theme.gap
        width: line.card.width - 48
        spacing: 20
    }
}
