import QtQuick
import Fablekit

Behaviour {
    property Component cellTemplate: PhotoLibraryCell {}
    property alias cells: cells

    component: "PhotoGrid"

    ScrollView {
        anchors.fill: parent

        Grid { id: cells; y: 12; columns: 3; spacing: 30 }
    }
}
