import QtQuick
import Fablekit

Behaviour {
    id: dropdown
    component: "DropdownText"
    property alias header: header
    property alias label: label
    property alias arrowIcon: arrowIcon
    property alias body: body
    property Item mainView: dropdown
    property real minClosedHeight: Theme.touch
    property real textViewHeight: 240
    property real minOpenHeight: minClosedHeight + textViewHeight

    width: Theme.contentWidth
    height: minClosedHeight

    TapArea {
        objectName: "dropdown_header"
        width: parent.width
        height: Theme.touch
        opacity: pressed ? 0.7 : 1
        onClicked: dropdown.send("GUIAction_HeaderClick")

        Label { id: header; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 90; font: Theme.strong; color: Theme.cream }
        Node {
            id: arrowIcon
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 56
            height: 56

            Picture { anchors.fill: parent; source: "icons/next"; rotation: 90; color: Theme.gold }
        }
    }
    Node {
        id: body
        y: Theme.touch
        width: parent.width
        opacity: 0
        clip: true

        Label { id: label; width: parent.width; height: dropdown.textViewHeight; font: Theme.body; minimumSize: 28; color: Theme.lilac }
    }
}
