import QtQuick
import Fablekit

BookCell {
    component: "LockableBookCell"
    property alias lockImage: lockImage

    Panel {
        id: lockImage
        active: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 155
        width: 120
        height: 120
        radius: 60
        color: Theme.veil

        Picture { anchors.centerIn: parent; width: 64; height: 64; source: "icons/lock"; color: Theme.gold }
    }
}
