import QtQuick
import Fablekit

Label {
    id: counter
    component: "SlashItemsCounter"
    property Item label: counter

    font: Theme.strong
    color: Theme.cream
}
