import QtQuick
import Fablekit

Behaviour {
    id: avatar

    property alias background: background
    property alias backEmotionBackground: backGlow
    property alias frontEmotionBackground: frontGlow
    property alias backAvatar: back
    property alias frontAvatar: front
    property alias giftAnimator: gift
    property alias girlDialog: bubble
    property var emotionBackgrounds: ["girls/glow_0", "girls/glow_1", "girls/glow_2"]

    component: "GirlAvatar"
    clip: true

    Picture { id: background; anchors.fill: parent; fill: Picture.Crop }
    Picture { id: backGlow; anchors.fill: frontGlow }
    Picture { id: frontGlow; anchors.horizontalCenter: parent.horizontalCenter; width: 1080; height: 1080 }
    Picture { id: back; anchors.fill: front; alignY: 0 }
    Picture { id: front; anchors.horizontalCenter: parent.horizontalCenter; y: Math.max(30, avatar.height - height); width: 900; height: 1400; alignY: 0 }
    Panel { anchors.bottom: parent.bottom; width: parent.width; height: 320; color: "#001d0f29"; endColor: Theme.night }
    Card {
        id: bubble

        property alias name: name
        property alias dialogText: line
        property Item message: bubble

        component: "GirlAvatarDialog"
        anchors { bottom: parent.bottom; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
        width: 940
        height: 120

        Label { id: line; x: 44; y: 42; width: parent.width - 88; fontSize: 38; lineHeight: 50 / 38; color: Theme.ink }
        Panel {
            x: 36
            y: -42
            width: name.width + 72
            height: 76
            radius: 38
            color: Theme.rose
            endColor: Theme.roseDeep

            Label { id: name; anchors.centerIn: parent; font: Theme.heading; fontSize: 44; color: Theme.cream }
        }
    }
    Behaviour {
        id: gift

        property alias giftImage: giftImage
        property alias giftEffect: sparks
        property point startPosition: Qt.point(0, -520)
        property point endPosition: Qt.point(0, 0)
        property real middlePointXOffset: 300
        property var giftCurve: [Qt.point(0, 0), Qt.point(0.5, 1), Qt.point(1, 0)]
        property var scaleCurve: [Qt.point(0, 0.1), Qt.point(0.4, 0.6), Qt.point(1, 0.3)]
        property var fadeCurve: [Qt.point(0, 0), Qt.point(0.15, 1), Qt.point(0.85, 1), Qt.point(1, 0)]

        component: "GirlAvatarGiftAnimator"
        x: avatar.width / 2
        y: front.y + 700

        Picture { id: giftImage; anchors.centerIn: parent; width: 220; height: 220; active: false }
        Burst { id: sparks; component: "ParticleSystemCallback"; source: "icons/heart"; color: Theme.rose; reach: 420; sparkSize: 90 }
    }
}
