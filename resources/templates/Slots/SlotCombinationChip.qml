import QtQuick
import Fablekit

Behaviour {
    component: "SlotCombinationChip"
    property alias backgroundImage: tile
    property alias chipImage: chip
    property alias source: chip.source

    width: 132
    height: 132

    Panel { id: tile; anchors.fill: parent; radius: 28; color: Theme.plumLight; endColor: Theme.plum }
    Picture { id: chip; anchors { fill: parent; margins: 10 } }
}
