import QtQuick
import Fablekit
import "../Widgets"

CanvasLayer {
    id: window
    component: "BookInfoView"
    order: Order.bookCard
    shown: false
    property alias canvasGroup: group
    property alias viewTransform: card
    property list<Item> buttonRects: [close, restartButton, bookButton, ministoryButton, mediaButton, girlsButton]
    property alias icon: icon
    property alias title: title
    property alias chaptersCountText: chaptersCountText
    property alias description: description
    property alias author: author
    property alias topCell: topCell
    property alias bookButton: bookButton
    property alias ministoryButton: ministoryButton
    property alias restartButton: restartButton
    property alias girlsButton: girlsButton
    property alias mediaButton: mediaButton
    property alias mediaNotification: mediaNotification

    Node {
        id: group
        anchors.fill: parent

        Backdrop {}
        Card {
            id: card
            anchors { centerIn: parent; verticalCenterOffset: -60 }
            width: 960
            height: buttons.y + buttons.height + 52

            Picture { id: icon; x: 20; y: 20; width: parent.width - 40; height: 613; fill: Picture.Crop; radius: 28 }
            Tag { id: topCell; x: 44; y: 44; textKey: "book_top" }
            Column {
                id: texts
                anchors { top: icon.bottom; topMargin: 32; horizontalCenter: parent.horizontalCenter }
                width: parent.width - 112
                spacing: 14

                Label { id: title; width: parent.width; maxLines: 2; font: Theme.title; minimumSize: 44; lineHeight: 1.15; color: Theme.ink }
                Label { id: chaptersCountText; width: parent.width; font: Theme.strong; fontSize: 36; color: Theme.roseDeep }
                Label { id: description; width: parent.width; maxLines: 7; font: Theme.body; minimumSize: 30; color: Theme.ink }
                Label { id: author; width: parent.width; maxLines: 2; font: Theme.caption; color: Theme.inkSoft }
            }
            Row {
                id: buttons
                anchors { top: texts.bottom; topMargin: 48; horizontalCenter: parent.horizontalCenter }
                spacing: 20

                IconButton { id: restartButton; objectName: "restart"; y: 4; icon: "icons/restart"; color: Theme.plum; onClicked: window.send("GUIAction_RestartClick") }
                ChapterPlayButton { id: bookButton; objectName: "read"; onClicked: window.send("GUIAction_ReadButtonClick") }
                ChapterPlayButton { id: ministoryButton; objectName: "read"; onClicked: window.send("GUIAction_ReadButtonClick") }
                IconButton {
                    id: mediaButton
                    objectName: "media"
                    y: 4
                    icon: "icons/photo"
                    color: Theme.plum
                    onClicked: window.send("GUIAction_OpenPhotoLibrary")

                    Panel { id: mediaNotification; x: 82; y: 4; width: 34; height: 34; radius: 17; color: Theme.rose; borderColor: Theme.cream; borderWidth: 4 }
                }
            }
            Button {
                id: girlsButton
                objectName: "girls"
                component: "BookGirlsButton"
                anchors { right: icon.right; bottom: icon.bottom; margins: 20 }
                width: 380
                height: Theme.touch
                look: Button.Plum
                icon: "icons/heart"
                textKey: "girl_window_title"
                onClicked: girlsButton.send("Open")
            }
            IconButton {
                id: close
                objectName: "card_close"
                anchors { right: parent.right; top: parent.top; margins: 28 }
                icon: "icons/close"
                onClicked: window.send("GUIAction_HideClick")
            }
        }
    }
}
