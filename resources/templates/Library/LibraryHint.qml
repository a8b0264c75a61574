import QtQuick
import Fablekit

// A quiet note at the end of a shelf.
Panel {
    property alias icon: icon.source
    property alias textKey: label.textKey

    width: Theme.contentWidth
    height: 170
    radius: Theme.radius
    color: "#14ffffff"
    borderColor: "#30c9b2dc"
    borderWidth: 2

    Picture { id: icon; x: 48; anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72; color: Theme.lilac }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 156; rightMargin: 40 }
        font: Theme.caption
        fontSize: 34
        color: Theme.lilac
        verticalAlignment: Text.AlignVCenter
    }
}
