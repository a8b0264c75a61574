import QtQuick
import Fablekit

// A gold button with a caption and a price in crystals.
Button {
    property alias captionKey: caption.textKey
    property alias price: price.label

    look: Button.Gold

    Row {
        anchors.centerIn: parent
        spacing: 24

        Label { id: caption; anchors.verticalCenter: parent.verticalCenter; textKey: "media_unlock"; font: Theme.strong; color: Theme.ink }
        Price { id: price; color: Theme.ink }
    }
}
