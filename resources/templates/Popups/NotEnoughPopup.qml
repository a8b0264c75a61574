import QtQuick
import Fablekit

Behaviour {
    id: popup
    component: "NotEnoughPopup"
    property alias view: view
    property alias viewAnimator: viewAnimator
    property list<Item> groupAnimators: [textAnimator, balanceAnimator, iconAnimator]
    property Item count: amount.label
    property string icon
    property alias titleKey: title.textKey
    property alias textKey: description.textKey

    component GroupAnimator: StateAnimator {
        id: animator
        property Item group
        property real delay
        initial: "appear"

        Clip { name: "appear"; Track { target: animator.group; property: "opacity"; from: 0; to: 1; at: animator.delay; duration: 0.2 } }
        Clip { name: "hide"; Track { target: animator.group; property: "opacity"; to: 0; duration: 0.2 } }
    }

    anchors.fill: parent

    Node {
        id: view
        active: false
        anchors.fill: parent

        PopupCard {
            id: frame
            icon.source: popup.icon

            Column {
                id: texts
                width: parent.width
                spacing: 32

                PopupTitle { id: title }
                PopupText { id: description }
            }
            Row {
                id: balance
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 28

                Label { anchors.verticalCenter: parent.verticalCenter; textKey: "you_have"; font: Theme.strong; color: Theme.ink }
                PopupAmount { id: amount; size: 72; icon: popup.icon }
            }
            PopupButton { objectName: "not_enough_close"; textKey: "ok_text"; onClicked: popup.send("Close") }
        }
        StateAnimator {
            id: viewAnimator
            initial: "appear"

            Clip {
                name: "appear"
                Track { target: frame; property: "opacity"; from: 0; to: 1; duration: 0.2 }
                Track { target: frame.card; property: "zoom"; from: 0.85; to: 1; duration: 0.3; ease: Easing.OutBack }
            }
            Clip { name: "shop_hide"; Track { target: frame; property: "opacity"; to: 0; at: 0.1; duration: 0.3 } }
        }
        GroupAnimator { id: iconAnimator; group: frame.emblem }
        GroupAnimator { id: textAnimator; group: texts; delay: 0.05 }
        GroupAnimator { id: balanceAnimator; group: balance; delay: 0.1 }
    }
}
