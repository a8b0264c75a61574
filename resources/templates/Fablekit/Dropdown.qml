pragma ComponentBehavior: Bound
import QtQuick
import Fablekit

// A button that unfolds a list of options below itself.
Node {
    id: dropdown

    property var options: []
    property int value: 0
    signal chosen

    implicitWidth: 560
    implicitHeight: Theme.touch
    z: list.visible ? 1 : 0

    Button {
        objectName: dropdown.objectName
        anchors.fill: parent
        look: Button.Plum
        text: dropdown.options[dropdown.value] ?? ""
        onClicked: list.visible = !list.visible
    }
    Card {
        id: list
        anchors.top: parent.bottom
        width: parent.width
        height: Math.min(rows.height, 6.5 * Theme.touch)
        visible: false

        ScrollView {
            anchors.fill: parent

            Column {
                id: rows

                Repeater {
                    model: dropdown.options

                    TapArea {
                        id: row
                        required property int index
                        required property string modelData

                        objectName: "option"
                        width: list.width
                        height: Theme.touch
                        onClicked: {
                            list.visible = false
                            dropdown.value = index
                            dropdown.chosen()
                        }

                        Label { anchors.centerIn: parent; text: row.modelData; color: Theme.ink }
                    }
                }
            }
        }
    }
}
