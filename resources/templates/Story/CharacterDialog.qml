pragma ComponentBehavior: Bound
import QtQuick
import Fablekit

// A line with its speaker, who slides in from `side`, and with the answers when it is a choice.
LineDialog {
    id: line
    component: "HeroUiDialogBehaviour"
    property alias character: character
    property alias optionsParent: options
    property Component optionTemplate: OptionButton { active: false; width: parent?.width ?? 0; height: line.optionHeight }
    property int optionsCount: 0
    readonly property bool crowded: optionsCount > 3
    readonly property real optionHeight: crowded ? Theme.touch : 132

    // However many the answers, the question keeps its first rows, and the answers that do not fit scroll.
    readonly property real smallestQuestion: Math.min(wantedCard, 3 * rowHeight + 110)
    readonly property real answersRoom: height - 190 - roomAbove - 44 - smallestQuestion - Theme.gap - 8
    readonly property real answersHeight: Math.min(optionsCount * (optionHeight + options.spacing), answersRoom)

    roomBelow: choosing * (answersHeight + 8)

    CharacterView {
        id: character
        // Both from the foot of the frame.
        readonly property real chin: 0.58 * height
        readonly property real crown: 0.88 * height

        anchors.bottom: parent.bottom
        x: (line.width - width) / 2 + line.side * line.width * 0.13
        height: Math.min(line.height * 0.89, 1960)
        // The speaker comes closer, to look over a card that its answers have pushed up.
        scale: Math.max(1, Math.min((line.height - line.card.y + 50) / chin, (line.height - 40) / crown))
        transformOrigin: Item.Bottom
        offsetX: line.side * line.width * 0.45 * (1 - line.entry)
        // Solid for most of the way, since half-clear layers show through one another.
        opacity: Math.min(1, 2 * line.entry)
    }
    ScrollView {
        id: answers
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: line.card.y + line.card.height + Theme.gap
        width: line.card.width - 48
        height: line.answersHeight

        Column {
            id: options
            width: answers.width
            spacing: line.crowded ? 14 : 20
        }
    }
}
