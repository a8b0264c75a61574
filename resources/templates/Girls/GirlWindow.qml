import QtQuick
import Fablekit

CanvasLayer {
    component: "GirlWindow"
    order: Order.girl
    shown: false
}
