import QtQuick
import Fablekit

SlicedSlider {
    component: "AnimatedSlicedSlider"
}
