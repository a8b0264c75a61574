import QtQuick
import Fablekit

CanvasLayer {
    component: "PreloaderWindow"
    order: Order.preloader

    NightSky {}
    Picture { anchors.fill: parent; source: "startup/night"; fill: Picture.Crop }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -140
        width: 900

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 720; height: 600; source: "startup/emblem" }
        Label {
            width: parent.width
            textKey: "app_title"
            font: Theme.display
            fontSize: 140
            color: Theme.gold
            shadow: true
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            width: parent.width
            textKey: "app_tagline"
            font: Theme.body
            color: Theme.lilac
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
