import QtQuick
import Fablekit
import "../Popups"
import "../Widgets"

CanvasLayer {
    id: window
    component: "SettingsWindow"
    order: Order.settings
    shown: false
    property alias animator: animator
    property alias copiedHintAnimator: copiedHintAnimator
    property Item idText: idLine.label
    property alias currentLanguageCell: currentLanguage
    property alias languageWindow: languageWindow
    property alias languageRow: languageRow

    component SmallPrint: TapArea {
        property alias label: label
        property alias textKey: label.textKey

        width: parent.width
        height: 96

        Label { id: label; anchors.centerIn: parent; opacity: parent.pressed ? 0.6 : 1; font: Theme.caption; color: Theme.inkSoft }
    }

    PopupCard {
        id: frame
        icon { source: "icons/settings"; color: Theme.gold }
        closeName: "settings_close"
        onCloseClicked: window.send("ApplyClick_GUIAction")

        PopupTitle { textKey: "settings_title" }
        Column {
            width: parent.width
            spacing: 16

            SettingsRow {
                icon: "icons/sound"
                textKey: "settings_sound"

                // Active with the window, so that it reads the setting at each opening.
                SoundSwitch { active: window.shown; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } }
            }
            SettingsRow {
                id: languageRow
                objectName: "language"
                icon: "icons/globe"
                textKey: "settings_language"
                onClicked: window.send("LanguageChangeClick_GUIAction")

                Behaviour {
                    id: currentLanguage
                    component: "LanguageCell"
                    property alias languageIcon: languageIcon
                    property alias languageTitle: languageTitle

                    anchors { fill: parent; rightMargin: 80 }

                    Picture { id: languageIcon; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 66; height: 44; fill: Picture.Crop; radius: 8 }
                    Label { id: languageTitle; anchors { right: languageIcon.left; rightMargin: 16; verticalCenter: parent.verticalCenter } font: Theme.caption; color: Theme.inkSoft }
                }
            }
            SettingsRow { objectName: "help"; icon: "icons/help"; textKey: "settings_help"; onClicked: window.send("HelpClick_GUIAction") }
            SettingsRow { objectName: "privacy"; icon: "icons/lock"; textKey: "settings_privacy"; onClicked: window.send("TermsOfServiceClick_GUIAction") }
        }
        PopupButton { objectName: "delete_account"; look: Button.Outline; textKey: "delete_account"; onClicked: window.send("GUIAction_DeleteAccountClick") }
        Column {
            width: parent.width

            SmallPrint {
                id: idLine
                objectName: "copy_id"
                onClicked: window.send("IdClick_GUIAction")

                Tag { id: copiedHint; anchors.centerIn: parent; opacity: 0; textKey: "settings_copied" }
            }
            SmallPrint { objectName: "copy_installation_id"; textKey: "settings_installation_id"; onClicked: window.send("InstallationIdClick_GUIAction") }
        }
    }
    LanguageWindow { id: languageWindow }
    PopupAnimator { id: animator; view: frame; card: frame.card }
    StateAnimator {
        id: copiedHintAnimator

        Clip {
            name: "copied_text_appear"
            Track { target: copiedHint; property: "opacity"; from: 0; to: 1; duration: 0.15 }
            Track { target: copiedHint; property: "offsetY"; from: 20; to: 56; duration: 0.3; ease: Easing.OutCubic }
            Track { target: copiedHint; property: "opacity"; to: 0; at: 1.2; duration: 0.3 }
        }
    }
}
