import QtQuick
import Fablekit

StoryRow {
    id: cell
    component: "HistoryStoreItemBehaviour"
    icon: "icons/book"

    IconButton {
        objectName: "run"
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        icon: "icons/play"
        color: Theme.roseDeep
        onClicked: cell.send("Run")
    }
}
