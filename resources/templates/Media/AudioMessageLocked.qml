import QtQuick
import Fablekit

Panel {
    property alias label: label

    component: "AudioMessageLocked"
    width: Theme.contentWidth
    height: 200
    radius: Theme.radius
    color: "#40553070"
    borderColor: "#30c9b2dc"
    borderWidth: 3

    Picture { x: 56; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84; source: "icons/lock"; color: "#60c9b2dc" }
    Label { id: label; x: 190; width: 750; height: parent.height; fontSize: 36; color: Theme.lilac; verticalAlignment: Text.AlignVCenter }
}
