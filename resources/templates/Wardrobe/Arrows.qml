import QtQuick
import Fablekit

Node {
    id: arrows
    required property Node wardrobe
    property real reveal: 0

    anchors { centerIn: parent; verticalCenterOffset: -120 }
    width: Math.min(parent.width - 48, 1200)
    height: 144
    opacity: reveal
    enabled: reveal > 0

    IconButton {
        objectName: "wardrobe_left"
        width: arrows.height
        height: arrows.height
        icon: "icons/back"
        onClicked: arrows.wardrobe.send("LeftClick_GUIAction")
    }
    IconButton {
        objectName: "wardrobe_right"
        anchors.right: parent.right
        width: arrows.height
        height: arrows.height
        icon: "icons/next"
        onClicked: arrows.wardrobe.send("RightClick_GUIAction")
    }
}
