import QtQuick
import Fablekit

CanvasLayer {
    component: "DownloadProgressController"
    order: Order.downloadBar
    shown: false

    property bool needTextUpdate: true
    property alias textProgressBlock: caption
    property alias progressText: caption
    property alias slider: bar

    Label {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: 20
        font: Theme.caption
        color: Theme.cream
        shadow: true
    }
    ProgressBar {
        id: bar
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 150
        width: 720
    }
}
