import QtQuick
import Fablekit

Behaviour {
    component: "DatingStoriesPage"
    property Component groupTemplate: GridShelf {
        component: "TitledGroupView"
        cellTemplate: DatingBookCell {}
        columns: 2
    }
    property alias groups: groups
    property alias emptyCell: emptyCell

    width: Theme.contentWidth
    height: groups.height

    Column {
        id: groups
        spacing: 44

        LibraryHint { id: emptyCell; icon: "icons/heart"; textKey: "library_dating_hint" }
    }
}
