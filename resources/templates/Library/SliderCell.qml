import QtQuick
import Fablekit
import "../Widgets"

RowCell {
    component: "SliderCell"
    property alias slider: slider
    property alias chapterProgressText: chapterProgressText
    property alias descriptionText: descriptionText

    height: column.height + 80
    scale: 1

    Column {
        id: column
        x: 48
        y: 40
        width: parent.width - 2 * x
        spacing: 20

        Label { id: descriptionText; width: parent.width; font: Theme.body; color: Theme.cream }
        SlicedSlider { id: slider; width: parent.width; color: "#901d0f29" }
        Label { id: chapterProgressText; width: parent.width; font: Theme.caption; color: Theme.lilac }
    }
}
