import QtQuick
import Fablekit

TapArea {
    id: cell

    default property alias caption: mask.data
    property string symbol: "icons/photo"
    property alias cellBackground: background
    property alias lockedMark: locked
    property alias activeMark: fresh
    property alias iconMask: mask
    property alias icon: icon
    property alias lockedText: hint

    component: "GirlRewardCell"
    width: 240
    height: 320
    scale: pressed ? 0.97 : 1
    onClicked: cell.send("GUIAction_OnClick")

    Panel { id: background; anchors.fill: parent; radius: 24; color: Theme.plum; borderColor: Theme.plumLight; borderWidth: 3 }
    Picture {
        id: locked
        anchors.centerIn: parent
        width: 110
        height: 110
        source: cell.symbol
        color: Theme.plumLight

        Picture { x: 74; y: 66; width: 60; height: 60; source: "icons/lock"; color: Theme.lilac }
    }
    NewReward { id: fresh; anchors.centerIn: parent; width: 230; source: cell.symbol }
    Node {
        id: mask
        anchors.fill: parent

        Picture { id: icon; anchors.fill: parent; fill: Picture.Crop; radius: 24 }
    }
    Label {
        id: hint
        anchors.horizontalCenter: parent.horizontalCenter
        y: 230
        width: parent.width - 16
        font: Theme.strong
        fontSize: 30
        color: Theme.gold
        shadow: true
        horizontalAlignment: Text.AlignHCenter
    }
}
