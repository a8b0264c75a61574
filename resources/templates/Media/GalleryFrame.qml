import QtQuick
import Fablekit

// A gallery's background, title and back button, and its way in and out. `page` is the room below the title.
Node {
    id: frame

    default property alias content: page.data
    property alias titleKey: title.textKey
    property alias animator: animator
    property alias closeName: close.objectName
    signal closeClicked
    signal hidden

    anchors.fill: parent

    NightSky {}
    IconButton { id: close; objectName: "gallery_close"; x: 32; y: 40; icon: "icons/back"; onClicked: frame.closeClicked() }
    Label { id: title; anchors.horizontalCenter: parent.horizontalCenter; y: 58; font: Theme.title; color: Theme.cream }
    Node {
        id: page
        anchors { top: parent.top; topMargin: 190; bottom: parent.bottom; bottomMargin: 160; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
    }
    PopupAnimator { id: animator; view: frame; card: page; onHidden: frame.hidden() }
}
