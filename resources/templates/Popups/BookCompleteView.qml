import QtQuick
import Fablekit
import "../Library"

AnimatedView {
    id: view
    component: "BookCompleteBehaviour"
    property alias title: title
    property alias description: description
    property alias restartButton: restartButton
    property Item restartButtonText: restartButton.label
    property Component cellTemplate: BookSelectCell {}
    property alias cells: cells
    property alias startBookButton: startBookButton
    icon { source: "icons/crown"; color: Theme.gold }
    closeName: "book_complete_close"
    onCloseClicked: send("Close_GUIAction")

    PopupTitle { id: title }
    PopupText { id: description }
    Row { id: cells; anchors.horizontalCenter: parent.horizontalCenter; spacing: 40 }
    PopupButton { id: startBookButton; objectName: "start_book"; textKey: "read"; onClicked: view.send("GUIAction_StartBook") }
    PopupButton { id: restartButton; objectName: "book_complete_restart"; look: Button.Outline; onClicked: view.send("RestartBook_GUIAction") }
}
