import QtQuick
import Fablekit

CanvasLayer {
    id: window

    property alias animator: frame.animator
    property alias tabSwitcher: switcher
    property list<Item> tabScreens: [photos, audio]
    property list<Item> availableItemsCounters: [photoTab.badge, audioTab.badge]

    component: "MediaMessagesWindow"
    order: Order.media
    shown: false

    GalleryFrame {
        id: frame
        titleKey: "media_title"
        onCloseClicked: window.send("Close_GUIAction")
        onHidden: window.send("OnEndHideAnimation")

        Panel {
            id: switcher

            property alias photoTab: photoTab
            property alias audioTab: audioTab
            property alias view: tabs

            component: "MediaMessagesTabSwitcher"
            width: parent.width
            height: Theme.touch
            radius: height / 2
            color: "#801d0f29"

            Row {
                id: tabs

                MediaTabButton { id: photoTab; objectName: "photo_tab"; tabScreen: photos; textKey: "media_photos"; icon: "icons/photo"; itemType: AvailableItemsCounter.Photo }
                MediaTabButton { id: audioTab; objectName: "audio_tab"; tabScreen: audio; textKey: "media_audio"; icon: "icons/sound"; itemType: AvailableItemsCounter.Audio }
            }
        }
        MediaTab {
            id: photos

            property alias photoCells: grid

            component: "PhotoMessagesTab"

            PhotoGrid { id: grid; anchors { fill: parent; topMargin: 70 } }
        }
        MediaTab {
            id: audio

            property alias container: messages
            property alias scrollRect: scroll
            property string playerTemplate: "Media/AudioMessagePlayer"
            property string discoveredTemplate: "Media/AudioMessageDiscovered"
            property string lockedTemplate: "Media/AudioMessageLocked"

            component: "AudioMessagesTab"

            ScrollView {
                id: scroll
                anchors { fill: parent; topMargin: 70 }

                Column { id: messages; y: 12; spacing: Theme.gap }
            }
        }
    }
}
