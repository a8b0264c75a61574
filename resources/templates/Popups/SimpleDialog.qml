import QtQuick
import Fablekit

AnimatedView {
    id: dialog
    component: "SimpleDialogUIBehaviour"
    property alias textName: textName

    PopupText { id: textName; color: Theme.ink }
    PopupButton { objectName: "dialog_ok"; textKey: "ok_text"; onClicked: dialog.send("Accept_GUIButton") }
}
