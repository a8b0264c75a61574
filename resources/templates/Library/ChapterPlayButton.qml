import QtQuick
import Fablekit

Button {
    component: "ChapterPlayButton"
    property alias priceBlock: priceBlock
    property Item price: amount.label

    width: 440
    textKey: "read"

    Panel {
        id: priceBlock
        active: false
        anchors { right: parent.right; rightMargin: -8 }
        y: -32
        width: amount.width + 44
        height: 68
        radius: 34
        color: Theme.plum
        borderColor: Theme.gold
        borderWidth: 3

        Price { id: amount; anchors.centerIn: parent; size: 46 }
    }
}
