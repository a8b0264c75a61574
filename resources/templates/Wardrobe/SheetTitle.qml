import QtQuick
import Fablekit

Label {
    width: parent.width
    height: 76
    font: Theme.heading
    minimumSize: 30
    color: Theme.ink
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
