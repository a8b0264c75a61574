import QtQuick
import Fablekit

// A card in the middle of the veiled screen, with its children in a column. It may have an emblem on its upper edge,
// and it has a close button when that is given a name.
Node {
    id: popup

    default property alias content: column.data
    property alias card: card
    property alias emblem: emblem
    property alias icon: emblemIcon
    property string closeName
    signal closeClicked

    anchors.fill: parent

    Backdrop {}
    Card {
        id: card
        anchors.centerIn: parent
        width: 900
        height: column.y + column.height + 64

        Column {
            id: column
            x: 60
            y: emblem.visible ? 136 : popup.closeName ? 96 : 64
            width: parent.width - 2 * x
            spacing: 32
        }
        Panel {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: 208
            height: 208
            visible: emblemIcon.hasSprite
            radius: 104
            color: Theme.plumLight
            endColor: Theme.plum
            borderColor: Theme.gold
            borderWidth: 6
            shadow: 12

            Picture { id: emblemIcon; anchors.centerIn: parent; width: 116; height: 116 }
        }
        IconButton {
            objectName: popup.closeName
            anchors { right: parent.right; top: parent.top; margins: -24 }
            visible: popup.closeName !== ""
            icon: "icons/close"
            color: Theme.plum
            onClicked: popup.closeClicked()
        }
    }
}
