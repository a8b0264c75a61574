import QtQuick
import Fablekit
import "../Story"

// The browsed item and its button. In the full wardrobe it also leads back to the styles.
Sheet {
    id: sheet
    component: "WardrobeItemController"
    property bool isFullView: false
    property alias header: header
    property alias description: description
    property alias option: option
    property Item backToStyles: back.label
    signal backClicked

    SheetTitle { id: header }
    Label {
        id: description
        width: sheet.innerWidth
        height: 112
        font: Theme.body
        fontSize: 38
        minimumSize: 26
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter

        // Stands in while the first item is still to come.
        Picture {
            anchors { centerIn: parent; verticalCenterOffset: 20 }
            width: 160
            height: 160
            visible: !option.freeButton.active && !option.premiumButton.active
            opacity: 0.5
            source: "icons/hanger"
            color: Theme.goldDeep
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        Button {
            id: back
            objectName: "wardrobe_back_to_styles"
            width: 380
            height: option.height
            visible: sheet.isFullView
            look: Button.Outline
            label.fontSize: 34
            onClicked: sheet.backClicked()
        }
        OptionButton {
            id: option
            objectName: "wardrobe_confirm"
            width: sheet.isFullView ? sheet.innerWidth - 400 : 620
        }
    }
}
