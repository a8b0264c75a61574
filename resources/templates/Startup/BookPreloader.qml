import QtQuick
import Fablekit

CanvasLayer {
    component: "BookPreloader"
    order: Order.preloader
    shown: false

    property alias image: image
    property alias inner: inner

    NightSky {}
    Node {
        id: inner
        anchors.fill: parent
        active: false

        Picture { id: image; anchors.fill: parent; fill: Picture.Crop }
        // Keeps the download bar readable on any picture.
        Panel { anchors.bottom: parent.bottom; width: parent.width; height: 520; color: "#001d0f29"; endColor: "#e01d0f29" }
    }
}
