import QtQuick
import Fablekit

// One balance of the currency bar. Its children follow the icon.
TapArea {
    id: block

    default property alias content: row.data
    property alias icon: icon.source
    property alias iconColor: icon.color

    width: 300
    height: Theme.touch

    Panel {
        anchors.centerIn: parent
        width: parent.width
        height: 92
        scale: block.pressed ? 0.96 : 1
        radius: 46
        color: "#b01d0f29"
        borderColor: "#40f7d481"
        borderWidth: 2

        Picture { id: icon; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60 }
        Row { id: row; anchors { centerIn: parent; horizontalCenterOffset: 32 } }
    }
}
