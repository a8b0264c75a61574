import QtQuick
import Fablekit

AnimatedView {
    id: view
    component: "ChapterCompleteBehaviour"
    property alias restartButtons: restartButtons
    icon { source: "icons/book"; color: Theme.gold }

    PopupTitle { textKey: "chapter_complete_title" }
    PopupText { textKey: "chapter_complete_desc" }
    PopupButton { objectName: "chapter_continue"; textKey: "chapter_complete_continue"; onClicked: view.send("ContinueClick_GUIAction") }
    RestartButtons { id: restartButtons; onClicked: view.send("RestartClick_GUIAction") }
}
