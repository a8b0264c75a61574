import QtQuick
import Fablekit

Button {
    id: button
    component: "StylesPageElement"
    required property Node wardrobe
    // Without a neighbour it takes the whole row.
    property bool alone: false

    width: alone ? parent.width : Math.floor((parent.width - 20) / 2)
    look: Button.Plum
    onClicked: {
        button.send("Click_GUIAction");
        button.wardrobe.send("ClickToStyleElement");
    }
}
