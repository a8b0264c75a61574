import QtQuick
import Fablekit

// One look of an option's button. Its children go at its right end, in `trailing` units kept free of the caption.
TapArea {
    id: button
    default property alias badge: face.data
    property alias caption: caption
    property alias color: face.color
    property alias endColor: face.endColor
    property real trailing: 0

    anchors.fill: parent
    active: false

    Panel {
        id: face
        anchors.fill: parent
        scale: button.pressed ? 0.97 : 1
        radius: 44
        borderColor: "#90fdf4e5"
        borderWidth: 3
        shadow: 10

        Label {
            id: caption
            anchors { fill: parent; leftMargin: 36; rightMargin: 36 + button.trailing; topMargin: 8; bottomMargin: 8 }
            font: Theme.strong
            minimumSize: 26
            lineHeight: 1.18
            color: Theme.cream
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
