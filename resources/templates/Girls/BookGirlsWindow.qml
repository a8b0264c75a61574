import QtQuick
import Fablekit
import "../Library"
import "../Media"

CanvasLayer {
    id: window

    property alias animator: frame.animator
    property alias scroll: scroll
    property alias girlGroup: girls
    property alias lockedGirlGroup: locked
    property alias ministoriesGroup: stories
    property alias photoGroup: photos

    component: "BookGirlsWindow"
    order: Order.bookGirls
    shown: false

    GalleryFrame {
        id: frame
        titleKey: "girl_window_title"
        closeName: "girls_close"
        onCloseClicked: window.send("Close_GUIAction")
        onHidden: window.send("OnEndHideAnimation")

        Row {
            visible: stories.active
            spacing: 24

            Button { objectName: "girls_view"; width: 480; height: Theme.touch; look: Button.Plum; icon: "icons/heart"; textKey: "girl_window_girls_header"; onClicked: window.send("SetMainView") }
            Button { objectName: "stories_view"; width: 480; height: Theme.touch; look: Button.Plum; icon: "icons/book"; textKey: "girl_window_books_header"; onClicked: window.send("SetStoryView") }
        }
        Label { width: parent.width; visible: !girls.active; textKey: "girl_window_nobody_met"; color: Theme.lilac; horizontalAlignment: Text.AlignHCenter }
        ScrollView {
            id: scroll
            anchors { fill: parent; topMargin: 140 }

            Column {
                spacing: 30

                GirlsList { id: girls; cellTemplate: GirlCell {} }
                GirlsList { id: locked; cellTemplate: LockedGirlCell {} }
                GirlsList { id: stories; cellTemplate: MinistoryCell { width: Theme.contentWidth } }
                GirlsList { id: photos; columns: 3; cellTemplate: PhotoLibraryCell {} }
            }
        }
    }
}
