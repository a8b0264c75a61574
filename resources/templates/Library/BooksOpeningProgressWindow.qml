import QtQuick
import Fablekit
import "../Popups"
import "../Widgets"

CanvasLayer {
    id: window
    component: "BooksOpeningProgressWindow"
    order: Order.bookCard
    shown: false
    property alias canvasGroup: frame
    property Item viewTransform: frame.card
    property list<Item> buttonRects: [button]
    property alias descriptionText: descriptionText
    property alias progressSlider: progressSlider
    property alias chaptersProgress: chaptersProgress

    PopupCard {
        id: frame
        icon { source: "icons/lock"; color: Theme.gold }

        PopupTitle { textKey: "books_opening_title" }
        PopupText { id: descriptionText }
        SlicedSlider { id: progressSlider; width: parent.width; height: 32 }
        PopupTitle { id: chaptersProgress; font: Theme.heading }
        PopupButton { id: button; objectName: "progress_close"; textKey: "ok_text"; onClicked: window.send("Hide") }
    }
}
