import QtQuick
import Fablekit

CanvasLayer {
    component: "WebRequestLoader"
    order: Order.requestOverlay
    shown: false

    property alias loader: spinner
    property alias loaderImage: veil

    Panel { id: veil; anchors.fill: parent; color: Theme.night }
    Spinner { id: spinner; anchors.centerIn: parent; active: false }
    Blocker {}
}
