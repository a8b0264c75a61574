import QtQuick
import Fablekit

// An answer, or the wardrobe's button. Whichever variant shows takes this item's name as a control.
Behaviour {
    id: option
    component: "OptionComponent"
    property alias animator: animator
    property alias freeButton: free
    property Item freeText: free.caption
    property alias premiumButton: premium
    property Item premiumText: premium.caption
    property Item premiumCost: price.label
    property alias adButton: ad
    property Item adText: ad.caption

    height: 132

    OptionVariant { id: free; objectName: option.objectName; color: Theme.rose; endColor: Theme.roseDeep }
    OptionVariant {
        id: premium
        objectName: option.objectName
        color: Theme.gold
        endColor: Theme.goldDeep
        caption.color: Theme.ink
        trailing: priceTag.width

        Panel {
            id: priceTag
            anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
            width: price.width + 48
            height: 88
            radius: 32
            color: Theme.plum
            Price { id: price; anchors.centerIn: parent }
        }
    }
    OptionVariant {
        id: ad
        objectName: option.objectName
        color: "#8659b0"
        endColor: Theme.plumLight
        trailing: 88

        Panel {
            anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
            width: 88
            height: 88
            radius: 32
            color: Theme.plum
            Picture { anchors.centerIn: parent; width: 52; height: 52; source: "icons/play"; color: Theme.mint }
        }
    }

    StateAnimator {
        id: animator
        Clip {
            name: "appear"
            Track { target: option; property: "opacity"; from: 0; to: 1; duration: 0.15 }
            Track { target: option; property: "offsetY"; from: -40; to: 0; duration: 0.15; ease: Easing.OutCubic }
            Cue { at: 0.15; onFired: option.send("AppearAnimationEnd") }
        }
        Clip {
            name: "hide"
            Track { target: option; property: "opacity"; to: 0; duration: 0.15 }
            Cue { at: 0.15; onFired: option.send("HideAnimationEnd") }
        }
    }
}
