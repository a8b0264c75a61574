import QtQuick
import Fablekit

AudioMessageCard {
    id: player

    property alias audioSource: source
    property alias button: button
    property alias slider: slider
    property alias timeLeft: timeLeft
    property alias subtitlesController: subtitles
    property Item target: player
    property size collapsedSize: Qt.size(Theme.contentWidth, 330)
    property size expandedSize: Qt.size(Theme.contentWidth, 520)

    component: ["AudioMessagePlayer", "UIRectExpander"]

    AudioSource { id: source }
    IconButton {
        id: button

        property alias playImage: play
        property alias pauseImage: pause
        property alias restartImage: restart

        objectName: "audio_play"
        component: "AudioMessageButton"
        x: 28
        y: 36
        width: 140
        height: 140
        color: Theme.roseDeep

        Picture { id: play; anchors.fill: parent; anchors.margins: 40; source: "icons/play" }
        Picture { id: pause; anchors.fill: play; source: "icons/pause"; active: false }
        Picture { id: restart; anchors.fill: play; source: "icons/restart"; active: false }
    }
    Slider { id: slider; objectName: "audio_slider"; x: 40; y: 194; width: 760 }
    Label { id: timeLeft; x: 826; anchors.verticalCenter: slider.verticalCenter; color: Theme.inkSoft }
    Behaviour {
        id: subtitles

        property alias label: words
        property Item expander: player
        property list<Item> hiddenParts: [strip]

        component: "AudioMessageSubtitlesController"

        Panel {
            id: strip
            active: false
            x: 32
            y: 320
            width: player.width - 64
            height: 168
            radius: 24
            color: Theme.plum

            Label { id: words; anchors { fill: parent; margins: 14; leftMargin: 32; rightMargin: 32 } minimumSize: 30; color: Theme.cream; verticalAlignment: Text.AlignVCenter }
        }
    }
}
