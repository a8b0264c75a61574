import QtQuick
import Fablekit

Button {
    id: button
    component: "StylesPageElement"
    required property Item stylesView

    width: (parent.width - 20) / 2
    look: Button.Plum
    onClicked: button.send("Click_GUIAction")
}
