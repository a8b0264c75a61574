import QtQuick
import Fablekit
import "../Widgets"

// A tab of the media window: how many of its items are open, over its list.
CanvasLayer {
    property alias itemsCounter: counter

    anchors { fill: parent; topMargin: 140 }
    shown: false

    SlashItemsCounter { id: counter; anchors.horizontalCenter: parent.horizontalCenter; }
}
