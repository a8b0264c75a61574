import QtQuick
import Fablekit

TapArea {
    property Item tabScreen
    property alias activeHighlight: highlight
    property alias textKey: label.textKey
    property alias icon: icon.source
    property alias badge: badge
    property alias itemType: badge.itemType

    component: "MediaMessagesTabView"
    width: Theme.contentWidth / 2
    height: Theme.touch

    Panel { id: highlight; anchors.fill: parent; anchors.margins: 8; radius: height / 2; color: Theme.rose; endColor: Theme.roseDeep }
    Row {
        anchors.centerIn: parent
        spacing: 16

        Picture { id: icon; anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52; color: Theme.cream }
        Label { id: label; font: Theme.strong; color: Theme.cream }
    }
    AvailableItemsCounter { id: badge; anchors { right: parent.right; rightMargin: 20 } y: -10 }
}
