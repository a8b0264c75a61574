import QtQuick
import Fablekit

AudioMessageCard {
    id: cell

    property alias button: buy
    property alias price: buy.price
    property Item openAnimation: cell
    property alias player: player

    component: ["AudioMessageDiscovered", "AudioMessageFlipAnimation"]
    height: 350

    Picture { x: 36; y: 44; width: 124; height: 124; source: "media/seal" }
    BuyButton { id: buy; objectName: "audio_buy"; anchors.horizontalCenter: parent.horizontalCenter; y: 202; height: Theme.touch }
    AudioMessagePlayer { id: player; active: false }
}
