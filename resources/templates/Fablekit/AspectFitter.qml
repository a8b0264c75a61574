import QtQuick
import Fablekit

// Derives one of its sides from the other.
Node {
    enum Mode { None, WidthControlsHeight, HeightControlsWidth }

    property bool fitting: true
    property int mode: AspectFitter.WidthControlsHeight
    property real ratio: 1

    function fit() {
        if (fitting && mode === AspectFitter.WidthControlsHeight)
            height = width / ratio
        else if (fitting && mode === AspectFitter.HeightControlsWidth)
            width = height * ratio
    }

    onWidthChanged: fit()
    onHeightChanged: fit()
    onModeChanged: fit()
    onRatioChanged: fit()
    onFittingChanged: fit()
}
