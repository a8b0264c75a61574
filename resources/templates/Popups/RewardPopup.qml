import QtQuick
import Fablekit

ClaimPopup {
    component: "RewardPopupController"
    property alias count: count
    property alias rewardIcon: rewardIcon
    property alias icon: rewardIcon.source

    Row {
        spacing: 20

        Picture { id: rewardIcon; anchors.verticalCenter: parent.verticalCenter; width: 128; height: 128; source: "icons/crystal" }
        Label { id: count; anchors.verticalCenter: parent.verticalCenter; font: Theme.display; fontSize: 110; color: Theme.ink }
    }
}
