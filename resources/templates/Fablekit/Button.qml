import QtQuick
import Fablekit

// A rounded button with a caption and, if it has one, an icon before it.
TapArea {
    id: button

    enum Look { Rose, Gold, Plum, Outline }

    property int look: Button.Rose
    property alias label: label
    property alias text: label.text
    property alias textKey: label.textKey
    property alias icon: icon.source

    implicitWidth: 560
    implicitHeight: 128

    Panel {
        anchors.fill: parent
        scale: button.pressed ? 0.96 : 1
        opacity: button.interactable ? 1 : 0.45
        radius: height / 2
        color: [Theme.rose, Theme.gold, Theme.plumLight, "#00ffffff"][button.look]
        endColor: [Theme.roseDeep, Theme.goldDeep, Theme.plum, "#00ffffff"][button.look]
        borderColor: button.look === Button.Outline ? Theme.roseDeep : "#50ffffff"
        borderWidth: button.look === Button.Outline ? 4 : 2
        shadow: button.look === Button.Outline ? 0 : 10

        Row {
            anchors.centerIn: parent
            spacing: 16

            Picture {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                visible: hasSprite
            }
            Label {
                id: label
                width: Math.min(implicitWidth, button.width - 64 - (icon.hasSprite ? 76 : 0))
                height: button.height - 24
                font: Theme.strong
                minimumSize: 28
                lineHeight: 1.1
                color: [Theme.cream, Theme.ink, Theme.cream, Theme.roseDeep][button.look]
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
