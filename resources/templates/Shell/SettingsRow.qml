import QtQuick
import Fablekit

// A line of the settings. With a name it is a control that leads somewhere.
TapArea {
    id: row

    property alias icon: icon.source
    property alias label: label
    property alias textKey: label.textKey

    width: parent.width
    height: Theme.touch + 8
    interactable: objectName !== ""

    Panel { anchors.fill: parent; radius: 28; color: row.pressed ? "#40795c92" : "#1c795c92" }
    Picture { id: icon; x: 32; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; color: Theme.roseDeep }
    Label { id: label; x: 116; anchors.verticalCenter: parent.verticalCenter; font: Theme.body; fontSize: 38; color: Theme.ink }
    Picture {
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        visible: row.interactable
        source: "icons/next"
        color: Theme.inkSoft
    }
}
