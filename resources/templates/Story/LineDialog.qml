import QtQuick
import Fablekit

// A line of the story: a card with a name plate. As it stands it is the narrator's.
Behaviour {
    id: line
    component: "UiDialogBehaviour"
    property alias animator: animator
    property alias messageObject: messageObject
    property alias messageText: messageText
    property alias actorNameText: actorName
    property alias card: card
    // Where the speaker stands: -1 left, 1 right, 0 for a voice from nowhere.
    property int side: 0
    // Kept free under the card, besides the currency bar's strip, and over it for the story's header.
    property real roomBelow: 0
    property real roomAbove: 0
    // From 0, away, to 1, in place.
    property real entry: 0
    property int lineCount: 0
    // From 0, a plain line, to 1, laid out as a choice.
    property real choosing: 0
    readonly property real rowHeight: messageText.font.pixelSize * messageText.lineHeight
    readonly property real wholeTextHeight: lineCount * rowHeight
    // A choice's panel is the smallest, but its text still gets its room.
    readonly property real wantedCard: Math.max(messageObject.height + 24, choosing * wholeTextHeight) + 108
    // The code's largest panel holds nine lines. The card never grows past it, nor up under the header; a text that
    // still does not fit ends in "…".
    readonly property real largestPanel: 635
    readonly property real tallestCard: Math.min(largestPanel + 132, height - 190 - roomBelow - roomAbove - 44)
    readonly property bool narrated: side === 0

    anchors.fill: parent
    visible: entry > 0

    Card {
        id: card
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(line.height * 0.62, line.height - 190 - line.roomBelow - height)
        width: Math.min(line.width - 2 * Theme.margin, Theme.contentWidth)
        height: Math.min(line.wantedCard, line.tallestCard)
        opacity: line.entry
        offsetX: line.side * 120 * (1 - line.entry)
        offsetY: line.narrated ? -50 * (1 - line.entry) : 0
        color: line.narrated ? "#f2341a47" : Theme.cream
        endColor: line.narrated ? "#f21d0f29" : Theme.creamShade
        borderColor: line.narrated ? "#b0f7d481" : Theme.gold
        borderWidth: line.narrated ? 3 : 4

        Node { id: messageObject; width: card.width; height: 110 }
        Label {
            id: messageText
            x: 52
            y: line.lineCount === 1 ? 90 : 62
            width: card.width - 2 * x
            height: card.height - y - 48
            font: Theme.story
            lineHeight: 1.48
            color: line.narrated ? Theme.cream : Theme.ink
        }
        Panel {
            x: line.narrated ? (card.width - width) / 2 : line.side < 0 ? 44 : card.width - width - 44
            y: -44
            width: actorName.width + 88
            height: 84
            visible: actorName.text !== ""
            radius: height / 2
            color: [Theme.rose, Theme.gold, Theme.plumLight][line.side + 1]
            endColor: [Theme.roseDeep, Theme.goldDeep, Theme.plum][line.side + 1]
            borderColor: Theme.gold
            borderWidth: line.narrated ? 0 : 3
            shadow: 8

            Label {
                id: actorName
                anchors.centerIn: parent
                width: Math.min(implicitWidth, card.width - 180)
                maxLines: 1
                font: Theme.heading
                fontSize: line.narrated ? 36 : 42
                color: line.narrated ? Theme.ink : Theme.cream
            }
        }
    }

    StateAnimator {
        id: animator
        Clip {
            name: "appear"
            Track { target: line; property: "entry"; from: 0; to: 1; duration: 0.35; ease: Easing.OutCubic }
            Cue { at: 0.2; onFired: line.send("AppearAnimationTextStartShowing") }
            Cue { at: 0.35; onFired: line.send("AppearAnimationEnd") }
        }
        Clip {
            name: "hide"
            Track { target: line; property: "entry"; to: 0; duration: 0.18; ease: Easing.InQuad }
            Cue { at: 0.18; onFired: line.send("HideAnimationEnd") }
        }
    }
}
