import QtQuick
import Fablekit

// A photo in a cream mount, or its sealed stand-in.
Card {
    property alias sealed: sealed
    property alias image: image

    width: 920
    height: 1208

    SealedPhoto { id: sealed; anchors.fill: image }
    Picture { id: image; anchors.fill: parent; anchors.margins: 28; fill: Picture.Crop; radius: 24 }
}
