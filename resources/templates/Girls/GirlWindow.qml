import QtQuick
import Fablekit

CanvasLayer {
    id: window

    property list<Item> views: [backdrop, avatar, levels, rewards]
    property alias avatar: avatar
    property alias progressBar: bar
    property alias upgradeButton: upgrade
    property alias upgradeCost: upgrade.price
    property alias rewards: rewards
    property alias specialEffect: hearts

    component: "GirlWindow"
    order: Order.girl
    shown: false

    Backdrop { id: backdrop; color: Theme.night }
    GirlAvatar { id: avatar; anchors { top: parent.top; bottom: levels.top } width: parent.width }
    Node {
        id: levels
        anchors { bottom: rewards.top; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        height: 290

        GirlProgressBar { id: bar; anchors.horizontalCenter: parent.horizontalCenter; y: 16 }
        Label { anchors.centerIn: upgrade; visible: !upgrade.active; textKey: "girl_window_top_level"; font: Theme.heading; color: Theme.gold }
        UpgradeButton { id: upgrade; objectName: "girl_upgrade"; anchors.horizontalCenter: parent.horizontalCenter; y: 136; width: 640; caption.textKey: "girl_window_upgrade"; onClicked: window.send("GUIAction_UpgradeGirl") }
    }
    Behaviour {
        id: rewards

        property Component cellTemplate: GirlRewardCell {}
        property alias cells: cells
        property alias groupTitle: title
        property list<Item> staticCells: [story]

        component: "TitledGroupView"
        anchors { bottom: parent.bottom; bottomMargin: 170; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        height: 400

        Label { id: title; font: Theme.heading; color: Theme.cream }
        ScrollView {
            anchors { fill: parent; topMargin: 80 }
            horizontal: true

            Row {
                id: cells
                spacing: 24

                GirlRewardCell {
                    id: story

                    property alias title: storyTitle
                    property alias description: storyChapter

                    component: "GirlMinistoryCell"
                    width: 456
                    symbol: "icons/book"

                    Panel { anchors { fill: parent; topMargin: 120 } radius: 24; color: "#001d0f29"; endColor: "#f01d0f29" }
                    Label { id: storyTitle; x: 24; y: 206; width: 408; maxLines: 1; font: Theme.heading; fontSize: 38; minimumSize: 26; color: Theme.cream }
                    Label { id: storyChapter; x: 24; y: 258; width: 408; maxLines: 1; font: Theme.caption; minimumSize: 22; color: Theme.lilac }
                }
            }
        }
    }
    IconButton { objectName: "girl_close"; x: 32; y: 40; icon: "icons/back"; onClicked: window.send("GUIAction_Close") }
    Burst { id: hearts; anchors.centerIn: parent; component: "ParticleSystemCallback"; source: "icons/heart"; color: Theme.rose; count: 40; reach: 900; sparkSize: 130; duration: 2 }
}
