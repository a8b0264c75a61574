import QtQuick
import Fablekit

TapArea {
    id: button
    component: "PageButton"
    property Item page
    property int place
    property point backgroundPosition: Qt.point(x, 0)
    property size backgroundSize: Qt.size(width - 20, height - 20)
    property alias buttonText: buttonText
    property color disabledColor: Theme.lilac
    property color activeColor: Theme.cream
    property alias textKey: buttonText.textKey

    x: place * width
    width: Theme.contentWidth / 3
    height: Theme.touch
    onClicked: send("GUIAction_OnClickButton")

    Label {
        id: buttonText
        anchors { fill: parent; margins: 24 }
        scale: button.pressed ? 0.94 : 1
        font: Theme.strong
        fontSize: 38
        minimumSize: 28
        maxLines: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
