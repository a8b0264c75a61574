import QtQuick
import Fablekit

TapArea {
    id: cell
    component: "BookCell"
    property alias title: title
    property alias icon: icon

    width: 308
    height: icon.height + 112
    onClicked: send("GUIAction_OnBookClick")

    Cover { id: icon; width: parent.width; height: 431; pressed: cell.pressed }
    Label {
        id: title
        y: icon.height + 14
        width: parent.width
        height: 92
        font: Theme.heading
        fontSize: 34
        minimumSize: 26
        lineHeight: 1.2
        color: Theme.cream
    }
}
