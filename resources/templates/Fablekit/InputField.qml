import QtQuick
import Fablekit

// One line of typed text. The driver knows it by `name`.
Panel {
    id: field

    property alias name: input.objectName
    property alias text: input.text
    property alias placeholder: placeholder.text
    property alias maximumLength: input.maximumLength
    signal accepted

    function takeKeyboard() { input.forceActiveFocus() }

    implicitWidth: 720
    implicitHeight: 128
    radius: 28
    borderColor: input.activeFocus ? Theme.roseDeep : Theme.lilac
    borderWidth: 4

    Label {
        id: placeholder
        anchors.fill: input
        visible: input.text === ""
        font: Theme.story
        color: "#907c6484"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    TextInput {
        id: input
        objectName: "input"
        anchors { fill: parent; leftMargin: 32; rightMargin: 32 }
        clip: true
        maximumLength: 24
        font: Theme.story
        color: Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        onAccepted: field.accepted()
        // A hidden field would keep the keyboard, and its cursor would go on blinking.
        onVisibleChanged: if (!visible) focus = false
    }
}
