import QtQuick
import Fablekit

Panel {
    property alias label: label
    property alias icon: icon

    component: "LockedGirlCell"
    width: Theme.contentWidth
    height: 240
    radius: Theme.radius
    color: "#60553070"

    Picture { id: icon; x: 28; y: 28; width: 184; height: 184; fill: Picture.Crop; alignY: 0; radius: 24; grey: true; color: Theme.inkSoft }
    Picture { anchors.centerIn: icon; width: 72; height: 72; source: "icons/lock"; color: Theme.cream }
    Label { id: label; x: 250; width: 690; height: parent.height; fontSize: 38; color: Theme.lilac; verticalAlignment: Text.AlignVCenter }
}
