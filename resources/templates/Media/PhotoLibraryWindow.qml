import QtQuick
import Fablekit

CanvasLayer {
    id: window

    property alias animator: frame.animator
    property alias photoCells: grid

    component: "PhotoLibraryWindow"
    order: Order.media
    shown: false

    GalleryFrame {
        id: frame
        titleKey: "media_photos"
        onCloseClicked: window.send("Close_GUIAction")
        onHidden: window.send("OnEndHideAnimation")

        PhotoGrid { id: grid; anchors.fill: parent }
    }
}
