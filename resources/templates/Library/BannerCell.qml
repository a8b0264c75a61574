import QtQuick
import Fablekit

TapArea {
    id: cell
    objectName: "banner"
    component: "BannerCell"
    property alias title: title
    property alias icon: icon
    property alias chapterPrice: chapterPrice
    property alias play: play

    width: Theme.contentWidth
    height: 540
    scale: pressed ? 0.98 : 1
    onClicked: send("GUIAction_OnBookClick")

    Picture { id: icon; anchors.fill: parent; fill: Picture.Crop; radius: Theme.radius }
    Panel { anchors.fill: parent; anchors.topMargin: 300; radius: Theme.radius; color: "#001d0f29"; endColor: "#e01d0f29" }
    Panel { anchors.fill: parent; radius: Theme.radius; color: "transparent"; borderColor: "#70f7d481"; borderWidth: 3 }
    Label {
        id: title
        anchors { left: parent.left; right: play.left; margins: 40; verticalCenter: play.verticalCenter }
        textKey: "library_banner_title"
        font: Theme.heading
        color: Theme.cream
        shadow: true
    }
    Panel {
        id: play
        anchors { right: parent.right; bottom: parent.bottom; margins: 32 }
        width: 108
        height: 108
        radius: 54
        color: Theme.rose
        endColor: Theme.roseDeep

        Picture { anchors.centerIn: parent; width: 56; height: 56; source: "icons/play" }
    }
    Node {
        id: chapterPrice
        anchors { right: parent.right; top: parent.top; margins: 32 }
        width: 64
        height: 64

        Picture { anchors.fill: parent; source: "icons/key" }
    }
}
