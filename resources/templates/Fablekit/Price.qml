import QtQuick
import Fablekit

// A currency's icon and an amount.
Row {
    id: price

    property alias icon: icon.source
    property alias label: label
    property alias color: label.color
    property int size: 56

    spacing: 10

    Picture { id: icon; anchors.verticalCenter: parent.verticalCenter; width: price.size; height: price.size; source: "icons/crystal" }
    Label { id: label; anchors.verticalCenter: parent.verticalCenter; font: Theme.strong; fontSize: price.size * 0.75; color: Theme.cream }
}
