import QtQuick
import Fablekit
import "../Widgets"

// What the story cells share. A tap sends "ShowInfo_GUIAction".
RowCell {
    property alias title: title
    property alias saleIcon: saleIcon
    property Item saleText: saleIcon.label
    property alias icon: icon.source

    height: 190
    onClicked: send("ShowInfo_GUIAction")

    Picture { id: icon; x: 44; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84; source: "icons/heart"; color: Theme.rose }
    Label {
        id: title
        anchors { fill: parent; leftMargin: 164; rightMargin: 164; topMargin: 16; bottomMargin: 16 }
        font: Theme.heading
        fontSize: 42
        minimumSize: 30
        lineHeight: 1.2
        color: Theme.cream
        verticalAlignment: Text.AlignVCenter
    }
    Tag { id: saleIcon; active: false; x: 24; y: -16 }
}
