import QtQuick
import Fablekit

AnimatedView {
    id: view
    component: "AnimatedViewBehaviour"
    icon { source: "icons/restart"; color: Theme.gold }

    PopupTitle { textKey: "restart_confirm_title" }
    PopupText { textKey: "restart_confirm_desc" }
    PopupButton { objectName: "confirm_accept"; textKey: "restart_confirm_accept"; onClicked: view.send("Accept_GUIButton") }
    PopupButton { objectName: "confirm_cancel"; look: Button.Outline; textKey: "cancel"; onClicked: view.send("Close_GUIButton") }
}
