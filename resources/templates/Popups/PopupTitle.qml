import QtQuick
import Fablekit

Label {
    width: parent.width
    font: Theme.title
    minimumSize: 44
    maxLines: 2
    lineHeight: 1.2
    color: Theme.ink
    horizontalAlignment: Text.AlignHCenter
}
