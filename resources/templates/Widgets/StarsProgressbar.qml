import QtQuick
import Fablekit

Behaviour {
    component: "StarsProgressbar"
    property list<Item> stars: [first, second, third]

    implicitWidth: 156
    implicitHeight: 48

    Row {
        spacing: 6

        Repeater {
            model: 3

            Picture { width: 48; height: 48; source: "icons/star"; color: "#50795c92" }
        }
    }
    Row {
        spacing: 6

        Picture { id: first; drawn: false; width: 48; height: 48; source: "icons/star"; color: Theme.gold }
        Picture { id: second; drawn: false; width: 48; height: 48; source: "icons/star"; color: Theme.gold }
        Picture { id: third; drawn: false; width: 48; height: 48; source: "icons/star"; color: Theme.gold }
    }
}
