import QtQuick
import Fablekit

// A title over a row of covers that scrolls from one edge of the screen to the other.
Behaviour {
    id: shelf
    component: ["GroupView", "ScrollRectExtention"]
    property Component cellTemplate: BookCell { width: 290 }
    property alias cells: cells
    property alias scroll: scroll
    property alias titleKey: title.textKey
    // From the page's edge to the screen's.
    property real overhang

    width: Theme.contentWidth
    height: scroll.y + scroll.height

    ShelfTitle { id: title }
    ScrollView {
        id: scroll
        x: -shelf.overhang
        y: title.height
        width: shelf.width + 2 * shelf.overhang
        height: cells.height
        horizontal: true

        Row { id: cells; x: shelf.overhang; spacing: 24 }
    }
}
