import QtQuick
import Fablekit

Behaviour {
    id: root
    component: "UserConsentMessage"
    anchors.fill: parent

    property alias inner: inner
    property alias fullView: fullView
    property alias smallView: smallView
    property alias sendBtn: sendButton
    property list<Item> notAcceptObjects: [emptyBox]
    property list<Item> acceptObjects: [tickedBox]

    component Words: Label {
        width: parent.width
        font: Theme.body
        color: Theme.ink
        horizontalAlignment: Text.AlignHCenter
    }
    component Link: Button {
        width: 390
        height: Theme.touch
        look: Button.Outline
        label.fontSize: 32
    }
    component Box: Panel {
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        radius: 18
        borderColor: Theme.roseDeep
        borderWidth: 5
    }

    Node {
        id: inner
        anchors.fill: parent
        active: false

        Backdrop {}
        Card {
            anchors.centerIn: parent
            width: 940
            height: column.height + 128

            Column {
                id: column
                anchors.centerIn: parent
                width: 812
                spacing: 36

                Node {
                    id: fullView
                    width: parent.width
                    height: fullColumn.height

                    Column {
                        id: fullColumn
                        width: parent.width
                        spacing: Theme.gap

                        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 240; source: "startup/consent" }
                        Words { textKey: "consent_title"; font: Theme.title }
                        Words { textKey: "consent_text" }
                    }
                }
                Node {
                    id: smallView
                    width: parent.width
                    height: smallColumn.height
                    active: false

                    Column {
                        id: smallColumn
                        width: parent.width
                        spacing: Theme.gap

                        Words { textKey: "consent_title"; font: Theme.heading }
                        Words { textKey: "consent_text_small" }
                    }
                }
                Row {
                    spacing: 32

                    Link { objectName: "consent_privacy"; textKey: "consent_privacy"; onClicked: root.send("PrivacyClick_GUIAction") }
                    Link { objectName: "consent_terms"; textKey: "consent_terms"; onClicked: root.send("TermsClick_GUIAction") }
                }
                TapArea {
                    id: toggle
                    objectName: "consent_toggle"
                    width: parent.width
                    height: Theme.touch
                    onClicked: root.send("AcceptClick_GUIAction")

                    Box { id: emptyBox; color: "white"; scale: toggle.pressed ? 0.9 : 1 }
                    Box {
                        id: tickedBox
                        color: Theme.roseDeep
                        scale: toggle.pressed ? 0.9 : 1
                        active: false

                        Picture { anchors.fill: parent; anchors.margins: 10; source: "icons/check" }
                    }
                    Label {
                        anchors.fill: parent
                        anchors.leftMargin: 100
                        textKey: "consent_accept"
                        font: Theme.body
                        fontSize: 36
                        minimumSize: 28
                        color: Theme.ink
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Button {
                    id: sendButton
                    objectName: "consent_send"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textKey: "consent_send"
                    interactable: false
                    onClicked: root.send("SendGDPR_GUIAction")
                }
            }
        }
    }
}
