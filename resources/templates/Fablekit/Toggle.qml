import QtQuick
import Fablekit

// A tick box.
TapArea {
    id: toggle

    property bool checked: false

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    onClicked: checked = !checked

    Panel {
        anchors.centerIn: parent
        width: 72
        height: 72
        scale: toggle.pressed ? 0.9 : 1
        radius: 18
        color: toggle.checked ? Theme.roseDeep : "white"
        borderColor: Theme.roseDeep
        borderWidth: 5

        Picture { anchors.fill: parent; anchors.margins: 10; source: "icons/check"; visible: toggle.checked }
    }
}
