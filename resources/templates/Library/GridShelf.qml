import QtQuick
import Fablekit

// A title over cells that wrap into rows.
Behaviour {
    component: "GroupView"
    property Component cellTemplate: BookCell {}
    property alias cells: cells
    property alias groupTitle: title
    property alias titleKey: title.textKey
    property alias columns: cells.columns

    width: Theme.contentWidth
    height: cells.y + cells.height

    ShelfTitle { id: title }
    Grid { id: cells; y: title.height; columns: 3; spacing: 30 }
}
