import QtQuick
import Fablekit

AnimatedView {
    id: view
    component: "RestartChapterController"
    property alias restartButtons: restartButtons
    icon { source: "icons/restart"; color: Theme.gold }
    closeName: "restart_close"
    onCloseClicked: send("Close_GUIButton")

    PopupTitle { textKey: "restart_title" }
    PopupText { textKey: "restart_desc" }
    RestartButtons { id: restartButtons; look: Button.Rose; onClicked: view.send("RestartChapter_GUIAction") }
    PopupButton { objectName: "restart_book"; look: Button.Outline; textKey: "restart_book"; onClicked: view.send("RestartBook_GUIAction") }
}
