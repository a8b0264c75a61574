import QtQuick
import Fablekit

// One of the wardrobe's panels, at the foot of the screen. Its tab folds it away, to show the whole look.
Node {
    id: sheet
    default property alias content: column.data
    // From 0, away, to 1, in place.
    property real reveal: 0
    // From 0, open, to 1, only the tab showing.
    property real fold: 0
    readonly property real innerWidth: column.width
    signal foldClicked

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 170 }
    width: Math.min(parent.width - 2 * Theme.margin, Theme.contentWidth)
    height: column.height + 96
    offsetY: -160 * (1 - reveal) - (height - 40) * fold
    opacity: reveal
    visible: reveal > 0
    enabled: reveal > 0.9

    Card {
        anchors.fill: parent
        opacity: 1 - sheet.fold
        visible: opacity > 0

        Column { id: column; x: 44; y: 56; width: sheet.width - 2 * x; spacing: 20 }
    }
    TapArea {
        objectName: "wardrobe_fold"
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.top }
        width: Theme.touch
        height: Theme.touch
        onClicked: sheet.foldClicked()

        Panel {
            anchors { fill: parent; margins: 20 }
            radius: width / 2
            color: Theme.plum
            borderColor: Theme.gold
            borderWidth: 3
            Picture { anchors { fill: parent; margins: 18 } rotation: 90 - 180 * sheet.fold; source: "icons/next" }
        }
    }
}
