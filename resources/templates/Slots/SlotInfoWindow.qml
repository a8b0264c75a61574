import QtQuick
import Fablekit

CanvasLayer {
    id: root

    component: "SlotInfoWindow"
    property alias canvasGroup: view
    property list<Item> windowItems: [title, table, hint]
    property alias combinationsContainer: rows
    property Component cellTemplate: SlotCombinationCell {}
    property alias jackpotCell: jackpot

    order: Order.popups
    shown: false

    Node {
        id: view
        anchors.fill: parent

        Backdrop {}
        Card {
            anchors.centerIn: parent
            width: 920
            height: body.height + 2 * body.y

            Column {
                id: body
                x: 60
                y: 64
                width: 800
                spacing: 44

                Label { id: title; anchors.horizontalCenter: parent.horizontalCenter; textKey: "slot_combinations"; font: Theme.title; color: Theme.ink }
                Node {
                    id: table
                    width: parent.width
                    height: Math.min(Math.max(rows.height, jackpot.height), 1000)

                    ScrollView {
                        anchors.fill: parent

                        ContentFitter {
                            id: content
                            component: "ScrollContentResizeHelper"
                            property Item target: content
                            property Item sizeFitter: content

                            Column {
                                id: rows
                                spacing: Theme.gap
                                // The rows are filled before they are shown.
                                onVisibleChanged: if (visible) content.send("UpdateContentSize")

                                Behaviour {
                                    id: jackpot
                                    component: "SlotCombinationJackpotCell"
                                    property alias crystalPrize: crystals
                                    property alias energyPrize: energy
                                    property alias moneyPrize: money

                                    width: 800
                                    height: 216

                                    Row {
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: 12

                                        Repeater {
                                            model: 3

                                            SlotCombinationChip { source: "slots/chips/jackpot" }
                                        }
                                    }
                                    Column {
                                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                        spacing: 12

                                        SlotCombinationPrize { id: crystals }
                                        SlotCombinationPrize { id: energy }
                                        SlotCombinationPrize { id: money }
                                    }
                                }
                            }
                        }
                    }
                }
                Label { id: hint; width: parent.width; textKey: "slot_combinations_hint"; font: Theme.body; color: Theme.inkSoft; horizontalAlignment: Text.AlignHCenter }
            }
            IconButton {
                objectName: "slot_info_close"
                anchors { right: parent.right; top: parent.top; margins: -28 }
                icon: "icons/close"
                onClicked: root.send("GUIAction_Close")
            }
        }
    }
}
