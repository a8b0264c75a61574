pragma ComponentBehavior: Bound
import QtQuick
import Fablekit
import "../Widgets"

Behaviour {
    id: bar

    property alias slider: slider
    property alias itemsContainer: items
    property Component emptyItem: LevelItem { width: items.step; icon: "icons/gift" }
    property Component photoItem: LevelItem { width: items.step; icon: "icons/photo" }
    property Component ministoryItem: LevelItem { width: items.step; icon: "icons/book" }

    component: "GirlProgressBar"
    width: 920
    height: 88

    AnimatedSlicedSlider { id: slider; anchors.centerIn: parent; width: bar.width; height: 26 }
    Row {
        id: items

        property int count: 1
        property real sidePadding: 0
        readonly property real step: (bar.width - 2 * x) / Math.max(count, 1)

        // Very short and very long rows ask for a padding that would push them off the screen.
        x: Math.max(sidePadding, count > 9 ? 0 : -60)
    }
}
