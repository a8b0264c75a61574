import QtQuick
import Fablekit

// What the reward popups share. Their children go between the text and the claim button.
Behaviour {
    id: popup

    default property alias amounts: amounts.data
    property alias view: view
    property alias title: title
    property alias description: description
    property alias button: button
    property alias animator: animator
    property alias buttonName: button.objectName

    anchors.fill: parent

    PopupCard {
        id: view
        opacity: 0
        visible: false
        icon { source: "icons/gift"; color: Theme.gold }

        PopupTitle { id: title }
        PopupText { id: description }
        Row { id: amounts; anchors.horizontalCenter: parent.horizontalCenter; spacing: 64 }
        PopupButton { id: button; objectName: "reward_claim"; look: Button.Gold; textKey: "collect" }
    }
    Burst { id: burst; anchors.centerIn: parent; reach: 620; count: 22 }
    StateAnimator {
        id: animator

        Clip {
            name: "appear"
            Track { target: view; property: "visible"; to: true }
            Track { target: view; property: "opacity"; from: 0; to: 1; duration: 0.2 }
            Track { target: view.card; property: "zoom"; from: 0.7; to: 1; duration: 0.35; ease: Easing.OutBack }
            Cue { at: 0.1; onFired: burst.play() }
        }
        Clip {
            name: "hide"
            Track { target: view; property: "opacity"; to: 0; duration: 0.25 }
            Track { target: view; property: "visible"; to: false; at: 0.25 }
        }
    }
}
