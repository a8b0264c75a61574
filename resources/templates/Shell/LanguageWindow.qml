import QtQuick
import Fablekit
import "../Popups"

CanvasLayer {
    id: window
    component: "LanguageWindow"
    shown: false
    property alias animator: animator
    property Component cellTemplate: LanguageCell {}
    property alias cells: cells

    anchors.fill: parent

    PopupCard {
        id: frame
        icon { source: "icons/globe"; color: Theme.gold }

        PopupTitle { textKey: "settings_language" }
        ScrollView {
            width: parent.width
            height: Math.min(cells.height, 940)

            Column { id: cells; spacing: 16 }
        }
        PopupButton { objectName: "language_apply"; textKey: "apply"; onClicked: window.send("ApplyClick_GUIAction") }
    }
    PopupAnimator { id: animator; view: frame; card: frame.card }
}
