import QtQuick
import Fablekit

// A round button with an icon.
TapArea {
    id: button

    property alias icon: icon.source
    property alias iconColor: icon.color
    property alias color: disc.color

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Panel {
        id: disc
        anchors.fill: parent
        anchors.margins: 8
        scale: button.pressed ? 0.9 : 1
        opacity: button.interactable ? 1 : 0.45
        radius: width / 2
        color: "#d9341a47"
        borderColor: "#80f7d481"
        borderWidth: 3

        Picture {
            id: icon
            anchors.centerIn: parent
            width: parent.width * 0.56
            height: width
        }
    }
}
