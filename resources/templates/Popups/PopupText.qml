import QtQuick
import Fablekit

Label {
    width: parent.width
    font: Theme.body
    color: Theme.inkSoft
    horizontalAlignment: Text.AlignHCenter
}
