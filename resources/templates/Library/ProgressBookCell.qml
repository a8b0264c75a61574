import QtQuick
import Fablekit
import "../Widgets"

RowCell {
    component: "ProgressBookCell"
    property alias title: title
    property alias icon: icon
    property alias chaptersProgress: chaptersProgress
    property alias slider: slider

    onClicked: send("GUIAction_OnBookClick")

    Cover { id: icon; x: 20; y: 20; width: 186; height: 260 }
    Column {
        x: 240
        anchors.verticalCenter: parent.verticalCenter
        width: 590
        spacing: 14

        Label { id: title; width: parent.width; maxLines: 2; font: Theme.heading; minimumSize: 36; lineHeight: 1.15; color: Theme.cream }
        Label { id: chaptersProgress; width: parent.width; maxLines: 1; font: Theme.caption; minimumSize: 26; color: Theme.lilac }
        SlicedSlider { id: slider; width: parent.width; height: 18; color: "#901d0f29" }
    }
    Picture { x: 872; anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72; source: "icons/play"; color: Theme.gold }
}
