import QtQuick
import Fablekit
import "../Popups"

Column {
    id: buttons

    property Node window

    width: parent.width
    spacing: 20

    PopupButton { objectName: "sign_in_facebook"; look: Button.Plum; textKey: "facebook"; onClicked: buttons.window.send("SignInFacebook_GUIAction") }
    PopupButton { objectName: "sign_in_google"; look: Button.Plum; textKey: "google"; onClicked: buttons.window.send("SignInGoogle_GUIAction") }
    PopupButton { objectName: "sign_in_apple"; look: Button.Plum; textKey: "apple"; onClicked: buttons.window.send("SignInApple_GUIAction") }
}
