import QtQuick
import Fablekit

Behaviour {
    component: "SlotCombinationCell"
    property alias leftChip: left
    property alias centreChip: centre
    property alias rightChip: right
    property alias prize: prize

    width: 800
    height: 132

    Row {
        spacing: 12

        SlotCombinationChip { id: left }
        SlotCombinationChip { id: centre }
        SlotCombinationChip { id: right }
    }
    SlotCombinationPrize { id: prize; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
}
