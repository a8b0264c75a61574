import QtQuick
import Fablekit

Node {
    anchors.fill: parent

    CanvasLayer {
        order: Order.preloader

        NightSky {}
        Card {
            id: card
            anchors.centerIn: parent
            width: 900
            height: column.height + 96

            Column {
                id: column
                anchors.centerIn: parent
                width: 800
                spacing: Theme.gap

                Label { text: "Fablekit"; font: Theme.display; color: Theme.ink }
                Label { width: 800; color: Theme.ink; text: "Some <b>bold</b>, <i>slanted</i> and <color=#c43d6c>цветной</color> words that wrap, with <img src=x> left alone." }
                Button { objectName: "go"; text: "Read"; icon: "icons/key"; onClicked: { animator.play("appear"); burst.play() } }
                Button { objectName: "b"; look: Button.Gold; text: "Очень длинная надпись на кнопке, две строки" }
                InputField { placeholder: "Name" }
                Slider { objectName: "slider" }
                Row { Toggle { objectName: "toggle" } IconButton { icon: "icons/close" } Price { label.text: "12"; color: Theme.ink } }
                ScrollView {
                    width: 800; height: 200
                    Grid { columns: 7; spacing: 12; Repeater { model: "crystal key energy money heart gift lock check close back next settings play pause sparkle photo sound hanger crown book restart spinner".split(" "); Picture { required property string modelData; width: 100; height: 100; source: "icons/" + modelData; color: "#ddd" } } }
                }
            }
            Burst { id: burst; anchors.centerIn: parent }
        }
        PopupAnimator { id: animator; view: card; card: card }
    }
}
