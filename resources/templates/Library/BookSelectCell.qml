import QtQuick
import Fablekit

TapArea {
    id: cell
    component: "BookSelectCell"
    property alias bookIcon: bookIcon
    property alias title: title
    property alias aspectRatioFitter: frame
    property real updatedIconRatio: 600 / 840
    property alias oldBorder: oldBorder
    property alias updatedBorder: updatedBorder

    width: 340
    height: frame.height
    scale: pressed ? 0.96 : 1
    onClicked: send("CellClick_GUIAction")

    AspectFitter {
        id: frame
        width: cell.width

        Cover { id: bookIcon; anchors.fill: parent }
        Panel { anchors.fill: parent; anchors.topMargin: 260; radius: 24; color: "#001d0f29"; endColor: "#f51d0f29" }
        Label {
            id: title
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 }
            maxLines: 2
            font: Theme.heading
            fontSize: 34
            minimumSize: 26
            lineHeight: 1.2
            color: Theme.cream
            shadow: true
            horizontalAlignment: Text.AlignHCenter
        }
        Panel { id: oldBorder; anchors.fill: parent; radius: 24; color: "transparent"; borderColor: Theme.lilac; borderWidth: 3 }
        Panel { id: updatedBorder; anchors.fill: parent; radius: 24; color: "transparent"; borderColor: Theme.goldDeep; borderWidth: 5 }
    }
}
