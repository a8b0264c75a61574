import QtQuick
import Fablekit

// Buys a girl's next level.
Button {
    property alias caption: caption
    property alias price: price.label

    look: Button.Gold

    Row {
        anchors.centerIn: parent
        spacing: 24

        Label { id: caption; anchors.verticalCenter: parent.verticalCenter; font: Theme.strong; fontSize: 38; color: Theme.ink }
        Price { id: price; icon: "icons/money"; color: Theme.ink }
    }
}
