import QtQuick
import Fablekit

// The jackpot bar, which rises from below the screen's edge.
Panel {
    id: view

    component: "SlotJackpotView"
    property alias animator: animator
    property alias slider: bar
    property Item sliderFiller: bar.filler
    property alias text: count
    property alias jackpotChipImageTransform: chip
    property list<Item> lamps: [l0, l1, l2, l3, l4, l5, l6, l7, l8, l9, l10, l11, l12, l13, l14, l15]

    width: 940
    height: 144
    offsetY: -200
    visible: offsetY > -200
    radius: 48
    color: Theme.plumLight
    endColor: Theme.plum
    borderColor: Theme.goldDeep
    borderWidth: 5

    // Eight along the top from the left, then eight back along the bottom.
    component Lamp: Picture {
        property int place

        x: 166 + (place < 8 ? place : 15 - place) * 94
        y: place < 8 ? -8 : 92
        width: 60
        height: 60
        active: false
        source: "slots/lamp"
    }

    Repeater {
        model: 16

        Panel {
            required property int index

            x: 188 + index % 8 * 94
            y: index < 8 ? 14 : 114
            width: 16
            height: 16
            radius: 8
            color: "#a0dc9f3c"
        }
    }
    SlotBar {
        id: bar
        anchors { fill: parent; leftMargin: 156; rightMargin: 44; topMargin: 40; bottomMargin: 40 }

        Label { id: count; anchors.centerIn: parent; font: Theme.strong; fontSize: 34; color: Theme.cream; shadow: true }
    }
    Picture { id: chip; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 124; height: 124; source: "slots/chips/jackpot" }
    Lamp { id: l0; place: 0 }
    Lamp { id: l1; place: 1 }
    Lamp { id: l2; place: 2 }
    Lamp { id: l3; place: 3 }
    Lamp { id: l4; place: 4 }
    Lamp { id: l5; place: 5 }
    Lamp { id: l6; place: 6 }
    Lamp { id: l7; place: 7 }
    Lamp { id: l8; place: 8 }
    Lamp { id: l9; place: 9 }
    Lamp { id: l10; place: 10 }
    Lamp { id: l11; place: 11 }
    Lamp { id: l12; place: 12 }
    Lamp { id: l13; place: 13 }
    Lamp { id: l14; place: 14 }
    Lamp { id: l15; place: 15 }

    StateAnimator {
        id: animator

        Clip {
            name: "appear"
            Track { target: view; property: "offsetY"; to: 0; duration: 0.3; ease: Easing.OutBack }
        }
        Clip {
            name: "hide"
            Track { target: view; property: "offsetY"; to: -200; duration: 0.25; ease: Easing.InQuad }
        }
    }
}
