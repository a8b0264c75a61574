import QtQuick
import Fablekit

Behaviour {
    id: dialog

    property alias inner: inner
    property Item openAnimation: dialog
    property alias player: player
    property alias playerView: playerView
    property alias discovered: discovered
    property alias internalPlayer: internalPlayer
    property list<Item> skipButtons: [onward, skip, decline, onwardBought]
    property alias container: container
    property alias lock: lock
    property alias mediaMessagesButton: galleryButton
    property var openAnimationCurve: [Qt.point(0, 0), Qt.point(0.65, 1.06), Qt.point(1, 1)]

    component: ["AudioMessageDialogBehaviour", "AudioMessageDialogOpenAnimation"]
    anchors.fill: parent

    // Where the story's gallery button comes to rest.
    Node { id: galleryButton; x: parent.width - 320; y: 80 }
    Node {
        id: inner
        anchors.fill: parent
        active: false

        Node {
            id: container
            anchors { centerIn: parent; verticalCenterOffset: 160 }
            width: Theme.contentWidth
            height: 720

            Behaviour {
                id: playerView

                property alias player: player
                property alias topButton: onward
                property alias bottomButton: skip

                component: "AudioMessagePlayerButtonsSwapper"

                AudioMessagePlayer { id: player }
                Button { id: onward; objectName: "audio_continue"; x: 212; y: player.height + 40; textKey: "media_continue" }
                Button { id: skip; objectName: "audio_close"; anchors.fill: onward; active: false; look: Button.Plum; textKey: "media_skip" }
            }
            Behaviour {
                id: discovered

                property alias button: buy
                property alias price: buy.price
                property alias characterName: wall.characterName
                property alias messageText: wall.messageText
                property Item openAnimation: discovered
                property alias wall: wall
                property list<Item> discoveredButtons: [buy, decline]
                property list<Item> playerButtons: [onwardBought]

                component: ["AudioMessageDiscovered", "AudioMessageDialogAnimation"]

                AudioMessagePlayer { id: internalPlayer }
                AudioMessageCard {
                    id: wall

                    Blocker {}
                    Picture { id: lock; x: 50; y: 52; width: 96; height: 96; source: "icons/lock"; color: Theme.roseDeep }
                    Picture { x: 60; y: 210; width: 864; height: 90; source: "media/waveform"; color: Theme.rose }
                }
                BuyButton { id: buy; objectName: "audio_buy"; x: 212; y: 370; captionKey: "media_listen" }
                Button { id: decline; objectName: "audio_close"; x: 212; y: 526; look: Button.Plum; textKey: "media_skip" }
                Button { id: onwardBought; objectName: "audio_continue"; x: 212; y: internalPlayer.height + 40; active: false; textKey: "media_continue" }
            }
        }
    }
}
