import QtQuick
import Fablekit
import "../Media"

CanvasLayer {
    component: "BookWindow"
    order: Order.story
    shown: false

    Behaviour {
        id: scene
        component: "DialogSystem"
        property alias bgAudioSource: music
        property alias sfxAudioSource: effects
        property alias uiAudioSource: clicks
        property alias background: background
        property alias heroDialog: hero
        property alias otherHeroDialog: otherHero
        property alias narratorDialog: narrator
        property alias inputDialog: nameInput
        property alias itemDialog: item
        property alias photoDialog: photo
        property alias audioMessageFactory: audioMessages
        property alias tapOnScreen: hint
        property alias topGroup: topGroup
        property Item topGroupAnimator: topGroup.animator
        property Item topClickPanel: topGroup.clickPanel
        property Item wardrobeButton: topGroup.wardrobeButton
        property Item title: topGroup.title
        property Item vipIcon: topGroup.vipIcon
        property Item availableItemsCounter: topGroup.counter

        anchors.fill: parent
        // The background and the characters reach past the screen.
        clip: true

        AudioSource { id: music; volume: 0.7 }
        AudioSource { id: effects }
        AudioSource { id: clicks }

        Background { id: background; fade: fade }
        TapArea { objectName: "story_tap"; anchors.fill: parent; onClicked: scene.send("Click") }

        CharacterDialog { id: otherHero; side: 1; roomAbove: topGroup.height }
        CharacterDialog { id: hero; side: -1; roomAbove: topGroup.height }
        LineDialog { id: narrator; roomAbove: topGroup.height }
        NameInputDialog { id: nameInput; roomAbove: topGroup.height }
        ItemDialog { id: item; roomAbove: topGroup.height }
        PhotoDialog { id: photo; anchors.fill: parent }
        Behaviour {
            id: audioMessages
            component: "AudioMessageDialogBehaviourFactory"
            property Item elementParent: audioMessages
            property string elementTemplate: "Media/AudioMessageDialog"
            anchors.fill: parent
        }

        TapHint { id: hint }
        FadeLayer { id: fade }
        TopGroup { id: topGroup; scene: scene }
    }
}
