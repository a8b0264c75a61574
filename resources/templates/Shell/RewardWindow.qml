import QtQuick
import Fablekit

CanvasLayer {
    id: window
    component: "RewardWindow"
    order: Order.rewards
    shown: false
    property alias freeActive: claim
    property alias freeInactive: freeTimer
    property alias freeTimer: freeTimer
    property alias adsActive: adsActive
    property alias adsInactive: adsTimer
    property alias adsTimer: adsTimer
    property alias adsCounter: adsCounter
    property alias animator: animator
    property Item dailyCount: daily.count
    property Item adsCount: ads.count
    property Item tasksCount: tasks.count
    property alias headerContainer: headerImage
    property alias scrollTransform: scroll
    property point normalPosition: Qt.point(0, 0)
    property point upperPosition: Qt.point(0, headerImage.height)
    property alias headerImage: headerImage
    property list<Item> currencyImages: [daily.icon, ads.icon, tasks.icon]
    property alias headerText: headerText
    property Item adsTitleText: ads.title
    property Item offerwallButtonText: tasks.title
    property string crystalsHeader: "shell/rewards_crystals"
    property string crystalIcon: "icons/crystal"
    property string energyHeader: "shell/rewards_energy"
    property string energyIcon: "icons/energy"

    component Note: Label {
        font: Theme.body
        fontSize: 36
        color: Theme.inkSoft
    }

    Node {
        id: view
        anchors.fill: parent

        NightSky {}
        IconButton { objectName: "rewards_back"; x: 36; y: 25; icon: "icons/back"; onClicked: window.send("BackButtonClick_GUIAction") }
        Label {
            id: headerText
            anchors { left: parent.left; right: parent.right; margins: 180 }
            height: 170
            font: Theme.title
            minimumSize: 44
            maxLines: 1
            color: Theme.cream
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Picture { id: headerImage; anchors { top: headerText.bottom; horizontalCenter: parent.horizontalCenter } width: 984; height: 520 }
        Node {
            id: scroll
            anchors { top: headerImage.bottom; left: parent.left; right: parent.right }
            height: parent.height - y + offsetY - 150

            ScrollView {
                anchors.fill: parent

                Column {
                    x: (scroll.width - width) / 2
                    y: 24
                    spacing: Theme.gap

                    RewardBlock {
                        id: daily
                        title.textKey: "daily_reward_title"

                        Button { id: claim; objectName: "daily_claim"; width: 440; textKey: "daily_reward_claim"; onClicked: window.send("FreeDailyRewardClick_GUIAction") }
                        Note { id: freeTimer; width: parent.width; color: Theme.roseDeep }
                    }
                    RewardBlock {
                        id: ads

                        Row {
                            id: adsActive
                            spacing: 12

                            Note { textKey: "ads_left_today" }
                            Note { id: adsCounter; color: Theme.ink }
                        }
                        Note { id: adsTimer; width: parent.width; color: Theme.roseDeep }
                    }
                    RewardBlock {
                        id: tasks

                        Note { width: parent.width; textKey: "tasks_desc" }
                    }
                }
            }
        }
    }
    StateAnimator {
        id: animator

        Clip { name: "hidden"; Track { target: view; property: "opacity"; to: 0 } }
        Clip {
            name: "appear"
            Track { target: view; property: "opacity"; from: 0; to: 1; duration: 0.25 }
            Track { target: headerImage; property: "zoom"; from: 0.8; to: 1; duration: 0.45; ease: Easing.OutBack }
        }
        Clip {
            name: "hide"
            Track { target: view; property: "opacity"; to: 0; duration: 0.25 }
            Cue { at: 0.25; onFired: window.send("CloseWindow_AnimationEvent") }
        }
    }
}
