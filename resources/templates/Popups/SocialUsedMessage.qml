import QtQuick
import Fablekit

Behaviour {
    id: message
    component: "SocialUsedMessage"
    property alias inner: inner
    property alias animator: animator
    property alias mainTitleText: mainTitleText
    property alias descText: descText
    property Item loadButtonText: loadButton.label
    property Item continueButtonText: continueButton.label
    property alias confirmTitleText: confirmTitleText
    property alias confirmDescText: confirmDescText
    property bool confirming: false

    anchors.fill: parent

    PopupCard {
        id: inner
        active: false
        icon { source: "icons/person"; color: Theme.gold }

        PopupTitle { id: mainTitleText; visible: !message.confirming }
        PopupText { id: descText; visible: !message.confirming }
        PopupButton { id: loadButton; objectName: "social_load"; visible: !message.confirming; onClicked: message.send("LoadData_GUIAction") }
        PopupTitle { id: confirmTitleText; visible: message.confirming }
        PopupText { id: confirmDescText; visible: message.confirming }
        PopupButton { objectName: "social_accept"; visible: message.confirming; textKey: "ok_text"; onClicked: message.send("Accept_GUIAction") }
        PopupButton { id: continueButton; objectName: "social_continue"; look: Button.Outline; onClicked: message.send("Hide") }
    }
    PopupAnimator {
        id: animator
        view: inner
        card: inner.card
        onHidden: {
            message.confirming = false
            message.send("OnHideAnimationEnd")
        }

        Clip {
            name: "confirm_appear"
            Track { target: message; property: "confirming"; to: true }
            Track { target: inner; property: "opacity"; to: 1 }
            Track { target: inner.card; property: "zoom"; from: 0.9; to: 1; duration: 0.25; ease: Easing.OutBack }
        }
    }
}
