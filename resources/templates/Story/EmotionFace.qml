import QtQuick
import Fablekit

// A face by itself. Whoever places it may name other built-in pictures for its emotions.
Behaviour {
    component: "EmotionUIBehaviour"
    property alias faceBack: faceBack
    property alias faceTop: faceTop
    property string neutral: "story/face_neutral"
    property string sad: "story/face_sad"
    property string happy: "story/face_happy"
    property string shocked: "story/face_surprised"
    property string angry: "story/face_angry"
    property string horny: "story/face_flirty"
    property string suspicious: "story/face_angry"
    property string flirty: "story/face_flirty"
    property string surprised: "story/face_surprised"

    implicitWidth: 160
    implicitHeight: 160

    Picture { id: faceBack; anchors.fill: parent }
    Picture { id: faceTop; anchors.fill: parent; source: "story/face_neutral" }
}
