import QtQuick
import Fablekit

// One source of rewards: what it pays, what it is called and, as its children, how it stands.
Card {
    default property alias content: column.data
    property alias icon: icon
    property alias count: count
    property alias title: title

    width: Theme.contentWidth
    height: Math.max(260, column.height + 80)
    shadow: 0

    Panel {
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        width: 204
        height: 204
        radius: 32
        color: Theme.plumLight
        endColor: Theme.plum

        Picture { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 96; height: 96 }
        Label { id: count; y: 126; width: parent.width; maxLines: 1; font: Theme.strong; minimumSize: 28; color: Theme.cream; horizontalAlignment: Text.AlignHCenter }
    }
    Column {
        id: column
        x: 268
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 40
        spacing: 16

        Label { id: title; width: parent.width; font: Theme.heading; fontSize: 44; lineHeight: 1.2; color: Theme.ink }
    }
}
