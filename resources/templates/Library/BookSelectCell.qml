import QtQuick
import Fablekit

TapArea {
    id: cell
    component: "BookSelectCell"
    property alias bookIcon: bookIcon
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
        Panel { id: oldBorder; anchors.fill: parent; radius: 24; color: "transparent"; borderColor: Theme.lilac; borderWidth: 3 }
        Panel { id: updatedBorder; anchors.fill: parent; radius: 24; color: "transparent"; borderColor: Theme.goldDeep; borderWidth: 5 }
    }
}
