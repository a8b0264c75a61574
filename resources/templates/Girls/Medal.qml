import QtQuick
import Fablekit

// An icon on a disc: gold when it has been won.
Panel {
    id: medal

    property bool won: false
    property alias icon: icon.source

    width: 88
    height: width
    radius: width / 2
    color: won ? Theme.gold : Theme.plumLight
    endColor: won ? Theme.goldDeep : Theme.plum
    borderColor: won ? Theme.cream : Theme.lilac
    borderWidth: 3

    Picture { id: icon; anchors.fill: parent; anchors.margins: medal.width / 4; color: medal.won ? Theme.plum : Theme.lilac }
}
