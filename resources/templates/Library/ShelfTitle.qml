import QtQuick
import Fablekit

Label {
    width: Theme.contentWidth
    height: 92
    font: Theme.heading
    minimumSize: 34
    color: Theme.gold
}
