import QtQuick
import Fablekit

CanvasLayer {
    component: "WebRequestLoader"
    order: Order.requestOverlay
    shown: false

    property alias loader: spinner
    property alias loaderImage: veil

    Panel { id: veil; anchors.fill: parent; color: Theme.night }
    // On a plate of its own, since the veil is too thin to set it off from a picture.
    Panel {
        id: spinner
        anchors.centerIn: parent
        // Below the title of the preloader, over which the login shows it.
        anchors.verticalCenterOffset: 420
        width: 220
        height: 220
        radius: height / 2
        color: Theme.plum
        endColor: Theme.night
        shadow: 12
        active: false

        Spinner { anchors.centerIn: parent }
    }
    Blocker {}
}
