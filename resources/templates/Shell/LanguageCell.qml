import QtQuick
import Fablekit

TapArea {
    id: cell
    component: "LanguageCell"
    property alias languageIcon: languageIcon
    property alias languageTitle: languageTitle
    property alias selectedImage: selectedImage

    width: 780
    height: Theme.touch + 8
    onClicked: send("OnClickCell_GUIAction")

    Panel { anchors.fill: parent; radius: 28; color: cell.pressed ? "#40795c92" : "#1c795c92" }
    Picture { id: languageIcon; x: 32; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 56; fill: Picture.Crop; radius: 10 }
    Label { id: languageTitle; x: 148; anchors.verticalCenter: parent.verticalCenter; font: Theme.strong; color: Theme.ink }
    Panel {
        id: selectedImage
        anchors.fill: parent
        radius: 28
        color: "transparent"
        borderColor: Theme.roseDeep
        borderWidth: 4

        Picture { anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter } width: 56; height: 56; source: "icons/check"; color: Theme.roseDeep }
    }
}
