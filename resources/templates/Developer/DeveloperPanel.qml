pragma ComponentBehavior: Bound
import QtQuick
import Fablekit

CanvasLayer {
    id: panel

    property alias sheet: sheet

    component: "DevelopmentBlockController"
    order: Order.developer

    IconButton { objectName: "dev_open"; y: 300; opacity: 0.7; icon: "icons/settings"; iconColor: Theme.mint; onClicked: panel.send("ShowSheet", true) }
    Behaviour {
        id: sheet
        component: "DevBlockController"
        anchors.fill: parent

        NightSky {}
        IconButton { objectName: "dev_hide"; x: 32; y: 40; icon: "icons/back"; onClicked: panel.send("ShowSheet", false) }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 58; textKey: "dev_title"; font: Theme.title; color: Theme.cream }
        Behaviour {
            id: parts

            property alias partsDropdown: dropdown

            component: "ChapterPartSwitchController"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            z: 1
            width: Theme.contentWidth

            Label { textKey: "dev_parts"; color: Theme.lilac }
            InputField { id: filter; name: "dev_filter"; y: 70; width: parent.width; onTextChanged: parts.send("RefreshPartsOptionsList", filter) }
            Dropdown { id: dropdown; objectName: "dev_parts"; y: 226; width: 660 }
            Button {
                objectName: "dev_jump"
                x: 684
                y: 226
                width: 300
                height: Theme.touch
                textKey: "dev_jump"
                onClicked: {
                    parts.send("GoToPartTest_GUIAction")
                    panel.send("ShowSheet", false)
                }
            }
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 640
            columns: 2
            spacing: 24

            Repeater {
                model: [
                    ["dev_complete_chapter", "CompleteCurrentChapterTest_GUIAction"],
                    ["dev_add_resources", "RequestResource_GUIAction"],
                    ["dev_reset_tutorial", "GUIAction_ResetTutorial"],
                    ["dev_start_tutorial", "GUIAction_StartTutorial"],
                    ["dev_clear_preferences", "ClearPreferences_GUIAction"],
                    ["dev_clear_server", "ClearServerData_GUIAction"],
                    ["dev_test_error", "ErrorMessageTest_GUIAction"]
                ]

                Button {
                    required property var modelData

                    objectName: modelData[0]
                    width: 480
                    look: Button.Plum
                    textKey: modelData[0]
                    onClicked: {
                        panel.send(modelData[1])
                        panel.send("ShowSheet", false)
                    }
                }
            }
            Button { objectName: "dev_check_texts"; width: 480; look: Button.Plum; textKey: "dev_check_texts"; onClicked: checker.send("CheckRunningBook") }
        }
    }

    // Boxes like the story's, in which texts are only measured.
    Behaviour {
        id: checker

        property list<Item> boxes: [line, name, choice, option]

        component: "DialogTextChecker"

        Label { id: line; width: 880; maxLines: 9; font: Theme.story }
        Label { id: name; width: 804; maxLines: 1; font: Theme.heading; fontSize: 42 }
        Label { id: choice; width: 880; maxLines: 2; font: Theme.story }
        Label { id: option; width: 680; maxLines: 2; font: Theme.strong; minimumSize: 26 }
    }
}
