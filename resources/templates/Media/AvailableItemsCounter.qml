import QtQuick
import Fablekit

// A badge with the number of items that were met and not yet bought.
Behaviour {
    enum ItemType { Photo, Audio, Both }

    property int itemType: AvailableItemsCounter.Both
    property alias view: view
    property alias label: label

    component: "AvailableItemsCounter"
    implicitWidth: 52
    implicitHeight: 52

    Panel {
        id: view
        anchors.fill: parent
        active: false
        radius: height / 2
        color: Theme.roseDeep
        borderColor: Theme.cream
        borderWidth: 3

        Label { id: label; anchors.centerIn: parent; font: Theme.strong; fontSize: 30; color: Theme.cream }
    }
}
