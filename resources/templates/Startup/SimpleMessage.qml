import QtQuick
import Fablekit

Behaviour {
    component: "SimpleMessage"
    anchors.fill: parent

    property alias inner: inner
    property alias icon: icon
    property alias title: title
    property alias text: text
    property alias btn: button
    property Item btnText: button.label
    property alias backButton: backButton
    property string icons: "startup/messages"

    Node {
        id: inner
        anchors.fill: parent
        active: false

        Backdrop {}
        Card {
            anchors.centerIn: parent
            width: 900
            height: column.height + 144

            Column {
                id: column
                anchors.centerIn: parent
                width: 780
                spacing: Theme.gap

                Picture { id: icon; anchors.horizontalCenter: parent.horizontalCenter }
                Label { id: title; width: parent.width; font: Theme.title; color: Theme.ink; horizontalAlignment: Text.AlignHCenter }
                Label { id: text; width: parent.width; font: Theme.body; color: Theme.ink; horizontalAlignment: Text.AlignHCenter }
                Node { width: 1; height: 1 }
                Button { id: button; objectName: "message_button"; anchors.horizontalCenter: parent.horizontalCenter }
            }
            IconButton {
                id: backButton
                objectName: "message_close"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 12
                icon: "icons/close"
                active: false
            }
        }
    }
}
