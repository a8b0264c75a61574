import QtQuick
import Fablekit

// A titled list in the window of a book's girls.
Behaviour {
    property Component cellTemplate
    property alias cells: cells
    property alias groupTitle: title
    property alias columns: cells.columns

    component: "TitledGroupView"
    width: Theme.contentWidth
    height: cells.y + cells.height

    Label { id: title; y: 16; font: Theme.heading; color: Theme.gold }
    Grid { id: cells; y: title.text === "" ? 0 : 100; columns: 1; spacing: 30 }
}
