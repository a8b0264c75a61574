import QtQuick
import Fablekit
import "../Girls"

TapArea {
    id: cell
    component: "DatingBookCell"
    property alias title: title
    property alias icon: icon
    property alias description: description
    property alias girlText: girlText
    property alias price: price
    property alias girlButton: girlButton
    property alias playButton: playButton
    property list<Item> girlNameTexts: [girlName]

    width: 477
    height: 668
    scale: pressed ? 0.97 : 1
    onClicked: send("GUIAction_OnBookClick")

    Cover { id: icon; anchors.fill: parent; radius: 32 }
    Panel { anchors.fill: parent; anchors.topMargin: 340; radius: 32; color: "#001d0f29"; endColor: "#f51d0f29" }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28 }
        spacing: 6

        Label { id: girlText; width: parent.width; font: Theme.heading; color: Theme.gold; shadow: true }
        Label { id: description; width: parent.width; maxLines: 2; font: Theme.caption; color: Theme.cream; shadow: true }
        Label { id: girlName; font: Theme.strong; fontSize: 30; color: Theme.gold; shadow: true }
        Label { id: title; width: parent.width; maxLines: 2; font: Theme.heading; fontSize: 36; minimumSize: 28; lineHeight: 1.2; color: Theme.cream; shadow: true }
    }
    Panel {
        id: playButton
        anchors { right: parent.right; top: parent.top; margins: 20 }
        width: content.width + 48
        height: 80
        radius: 40
        color: Theme.rose
        endColor: Theme.roseDeep

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; source: price.active ? "icons/crystal" : "icons/play" }
            Label { id: price; font: Theme.strong; fontSize: 36; color: Theme.cream }
        }
    }
    GirlButton { id: girlButton }
}
