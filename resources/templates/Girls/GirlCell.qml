import QtQuick
import Fablekit

Card {
    id: cell

    property alias icon: icon
    property alias portrait: portrait
    property alias name: name
    property alias upgradeButton: upgrade
    property alias upgradePrice: upgrade.price
    property alias buyButtonText: upgrade.caption
    property alias progressSlider: slider
    property alias giftAnimator: gift

    component: "GirlCell"
    width: Theme.contentWidth
    height: 380
    shadow: 0

    TapArea {
        id: portrait
        x: 28
        y: 28
        width: 250
        height: 324
        scale: pressed ? 0.97 : 1
        onClicked: cell.send("GUIAction_PortraitClick")

        Panel { anchors.fill: parent; radius: 24; color: Theme.rose; endColor: Theme.plumLight }
        Picture { id: icon; anchors.fill: parent; fill: Picture.Crop; alignY: 0; radius: 24 }
    }
    Label { id: name; x: 312; y: 28; font: Theme.heading; color: Theme.ink }
    Behaviour {
        id: slider

        property alias items: items
        property alias filler: filler
        property Component itemTemplate: ProgressSliderItem {}
        property int fillerMinPosition: 36
        property int fillerMaxPosition: 604

        component: "ProgressSlider"
        x: 312
        y: 126
        width: 640
        height: 72

        Panel { visible: items.count > 1; x: 20; y: 28; width: 600; height: 16; radius: 8; color: Theme.lilac }
        Panel { id: filler; y: 28; height: 16; radius: 8; color: Theme.roseDeep }
        Row {
            id: items

            property int count: 2
            property real sidePadding: 0

            x: sidePadding
            spacing: (slider.width - 2 * sidePadding - 72 * count) / Math.max(count - 1, 1)
        }
    }
    Label { anchors.centerIn: upgrade; visible: !upgrade.active; textKey: "girl_window_top_level"; font: Theme.heading; fontSize: 40; color: Theme.roseDeep }
    UpgradeButton { id: upgrade; x: 312; y: 228; width: 640; height: Theme.touch; onClicked: cell.send("GUIAction_UpgradeButtonClick") }
    Behaviour {
        id: gift

        property alias giftImage: giftImage
        property alias animator: giftMotion

        component: "GirlGiftAnimator"
        anchors.centerIn: portrait

        Picture { id: giftImage; anchors.centerIn: parent; width: 180; height: 180; active: false }
        StateAnimator {
            id: giftMotion

            Clip {
                name: "show"
                Track { target: giftImage; property: "offsetX"; from: 480; to: 0; duration: 0.6; ease: Easing.InOutCubic }
                Track { target: giftImage; property: "zoom"; from: 0.2; to: 1; duration: 0.5; ease: Easing.OutBack }
                Track { target: giftImage; property: "opacity"; from: 1; to: 0; at: 0.8; duration: 0.3 }
                Cue { at: 1.1; onFired: gift.send("AnimationEvent_OnShowAnimationEnd") }
            }
        }
    }
}
