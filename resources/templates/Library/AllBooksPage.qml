import QtQuick
import Fablekit

Behaviour {
    component: "AllBooksPage"
    property alias topBooksGroup: first
    property alias mediumBooksGroup: second
    property Item mediumBooksHeader: second.groupTitle
    property alias overhang: first.overhang

    width: Theme.contentWidth
    height: column.height

    Column {
        id: column
        spacing: 44

        RowShelf { id: first; titleKey: "library_top_books" }
        GridShelf { id: second; cellTemplate: LockableBookCell {} }
    }
}
