import QtQuick

SlicedSlider {
    component: "AnimatedSlicedSlider"
}
