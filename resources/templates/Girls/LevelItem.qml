import QtQuick
import Fablekit

Behaviour {
    id: item

    property string icon
    property alias iconsContainer: icons
    property alias disabledIcon: disabled
    property alias activeIcon: fresh
    property alias achieveIcon: achieved

    component: "IconProgressBarItem"
    height: 88

    Node {
        id: icons
        anchors.centerIn: parent

        Medal { id: disabled; anchors.centerIn: parent; icon: item.icon }
        NewReward { id: fresh; anchors.centerIn: parent; source: item.icon }
        Medal { id: achieved; anchors.centerIn: parent; icon: item.icon; won: true; active: false }
    }
}
