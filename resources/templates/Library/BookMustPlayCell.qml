import QtQuick
import "../Widgets"

BookSelectCell {
    component: "BookMustPlayCell"
    property Item timeText: countdown.label

    Tag { id: countdown; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: 20 } }
}
