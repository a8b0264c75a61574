import QtQuick
import Fablekit

// A character's layers. They share one frame, head to thighs, so give it a height and the width follows.
Behaviour {
    component: "CharacterBehaviour"
    property alias body: body
    property alias cloth: cloth
    property alias head: head
    property alias faceBack: faceBack
    property alias faceTop: faceTop

    width: height * 900 / 1400

    Picture { id: body; anchors.fill: parent }
    Picture { id: cloth; anchors.fill: parent }
    Picture { id: head; anchors.fill: parent }
    Picture { id: faceBack; anchors.fill: parent }
    Picture { id: faceTop; anchors.fill: parent }
}
