import QtQuick
import Fablekit

Behaviour {
    property alias rewardIcon: icon
    property alias maxLevelIcon: crown
    property alias canvasGroup: face
    property alias animator: animator

    component: "ProgressSliderItem"
    width: 72
    height: 72

    Panel {
        id: disc
        anchors.fill: parent
        radius: 36
        color: Theme.creamShade

        Medal {
            id: face
            width: 72
            won: true

            Picture { id: icon; anchors.fill: parent; anchors.margins: 17; color: Theme.plum }
        }
        Picture { id: crown; x: 14; y: -38; width: 44; height: 44; source: "icons/crown"; color: Theme.roseDeep }
    }
    StateAnimator {
        id: animator

        Clip {
            name: "get"
            Track { target: disc; property: "zoom"; from: 1.6; to: 1; duration: 0.4; ease: Easing.OutBack }
        }
    }
}
