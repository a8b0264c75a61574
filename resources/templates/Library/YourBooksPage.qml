import QtQuick
import Fablekit

Behaviour {
    component: "YourBooksPage"
    property alias yourBooksGroup: started
    property alias yourBooksEmptyCell: emptyCell
    property alias topBooksGroup: suggested
    property alias finishedBooksGroup: finished
    property alias overhang: suggested.overhang

    width: Theme.contentWidth
    height: column.height

    Column {
        id: column
        spacing: 44

        GridShelf {
            id: started
            titleKey: "library_started_books"
            cellTemplate: ProgressBookCell {}
            columns: 1

            LibraryHint { id: emptyCell; parent: started.cells; icon: "icons/book"; textKey: "library_started_hint" }
        }
        RowShelf { id: suggested; titleKey: "library_suggested_books" }
        GridShelf { id: finished; titleKey: "library_finished_books" }
    }
}
