import QtQuick
import Fablekit
import "../Media"

// The story's title and buttons. While they are away, a tab at the screen's edge brings them back.
Node {
    id: group
    required property Node scene
    property alias animator: animator
    property alias clickPanel: clickPanel
    property alias title: title
    property alias wardrobeButton: wardrobe
    property alias vipIcon: vipIcon
    property alias counter: counter

    width: parent.width
    height: 220

    TapArea {
        id: clickPanel
        objectName: "story_show_buttons"
        width: parent.width
        height: Theme.touch + 20
        interactable: false
        visible: interactable
        onClicked: group.scene.send("ShowHideTopGroup_GUIAction", true)

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -32
            width: 168
            height: 100
            opacity: 1 - bar.opacity
            radius: 32
            color: "#d9341a47"
            borderColor: "#80f7d481"
            borderWidth: 3
            Picture { x: 60; y: 40; width: 48; height: 48; rotation: 90; source: "icons/next" }
        }
    }
    Node {
        id: bar
        anchors.fill: parent
        visible: opacity > 0

        Panel { anchors.fill: parent; color: "#c012081c"; endColor: "#0012081c" }
        IconButton {
            id: back
            objectName: "story_back"
            x: 20
            y: 20
            icon: "icons/back"
            onClicked: group.scene.send("BackToStore_GUIAction")
        }
        Label {
            id: title
            anchors { left: back.right; right: buttons.left; top: back.top; bottom: back.bottom; leftMargin: 12; rightMargin: 12 }
            font: Theme.heading
            fontSize: 36
            minimumSize: 24
            lineHeight: 1.2
            color: Theme.cream
            shadow: true
            verticalAlignment: Text.AlignVCenter
        }
        Row {
            id: buttons
            anchors { right: parent.right; rightMargin: 20; top: back.top }

            IconButton {
                id: wardrobe
                objectName: "story_wardrobe"
                icon: "icons/hanger"
                onClicked: group.scene.send("WardrobeClick_GUIAction")
            }
            IconButton {
                objectName: "story_gallery"
                icon: "icons/photo"
                onClicked: group.scene.send("PhotoLibraryClick_GUIAction")
                AvailableItemsCounter { id: counter; anchors { right: parent.right; top: parent.top } }
            }
            IconButton {
                objectName: "story_rewards"
                icon: "icons/gift"
                onClicked: group.scene.send("RewardsClick_GUIAction")
                Picture { id: vipIcon; x: 72; y: -4; width: 48; height: 48; rotation: 24; source: "icons/crown"; color: Theme.gold }
            }
            IconButton {
                objectName: "story_settings"
                icon: "icons/settings"
                onClicked: group.scene.send("SettingsClick_GUIAction")
            }
        }
    }

    StateAnimator {
        id: animator
        initial: "idle"
        Clip { name: "idle" }
        Clip { name: "hidden_idle" }
        Clip {
            name: "appear"
            next: "idle"
            Track { target: bar; property: "offsetY"; to: 0; duration: 0.3; ease: Easing.OutCubic }
            Track { target: bar; property: "opacity"; to: 1; duration: 0.3 }
        }
        Clip {
            name: "hide"
            next: "hidden_idle"
            Track { target: bar; property: "offsetY"; to: 150; duration: 0.3; ease: Easing.InCubic }
            Track { target: bar; property: "opacity"; to: 0; duration: 0.3 }
        }
    }
}
