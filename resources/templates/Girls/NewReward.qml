import QtQuick
import Fablekit

// Draws the eye to something just earned.
Behaviour {
    id: mark

    property alias shine: shine
    property alias icon: medal
    property alias source: medal.icon

    component: "ActiveCellAnimator"
    width: 150
    height: width
    active: false

    Picture { id: shine; anchors.fill: parent; source: "girls/shine" }
    Medal { id: medal; anchors.centerIn: parent; width: mark.width * 0.55; won: true }
}
