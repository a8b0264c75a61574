import QtQuick
import Fablekit

Button {
    width: parent.width
}
