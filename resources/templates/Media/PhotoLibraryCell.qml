import QtQuick
import Fablekit

TapArea {
    id: cell

    property alias lockedPhoto: lockedPhoto
    property alias activePhoto: activePhoto
    property alias photoMask: photoMask
    property alias photoImage: photoImage

    component: "PhotoLibraryCell"
    width: 308
    height: 410
    scale: pressed ? 0.97 : 1
    interactable: !lockedPhoto.active
    onClicked: cell.send("OnClick_GUIAction")

    Panel {
        id: lockedPhoto
        anchors.fill: parent
        radius: 24
        color: "#40553070"
        borderColor: "#30c9b2dc"
        borderWidth: 3

        Picture { anchors.centerIn: parent; width: 84; height: 84; source: "icons/lock"; color: "#60c9b2dc" }
    }
    SealedPhoto { id: activePhoto; anchors.fill: parent; borderColor: Theme.gold; borderWidth: 4 }
    Picture { id: photoImage; anchors.fill: parent; fill: Picture.Crop; radius: 24 }
    Panel { id: photoMask; anchors.fill: parent; radius: 24; color: "transparent"; borderColor: Theme.cream; borderWidth: 5 }
}
