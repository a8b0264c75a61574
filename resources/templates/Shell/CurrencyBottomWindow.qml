import QtQuick
import Fablekit

CanvasLayer {
    id: window
    component: "CurrencyBottomWindow"
    order: Order.currency
    shown: false
    property alias keysField: keysField
    property alias crystalsField: crystalsField
    property alias moneyField: moneyField
    property alias windowAnimator: windowAnimator
    property alias keysView: keysView
    property alias vipView: vipView
    property alias moneyView: moneyView
    property alias freeKeysTimerBlock: freeKeysTimerText
    property alias freeKeysTimerText: freeKeysTimerText
    property alias infinityKeysSymbol: infinityKeysSymbol
    property alias vipActiveObject: vipActiveObject

    Panel {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 150
        color: Theme.plumLight
        endColor: Theme.plum

        Blocker {}
        Panel { width: parent.width; height: 3; color: "#80f7d481" }
        Row {
            anchors.centerIn: parent
            spacing: 36

            CurrencyBlock {
                id: keysView
                objectName: "currency_keys"
                icon: "icons/key"
                onClicked: window.send("KeysClick_GUIAction")

                Label { id: keysField; font: Theme.strong; color: Theme.cream }
                Picture { id: infinityKeysSymbol; active: false; width: 76; height: 76; source: "icons/infinity"; color: Theme.cream }
                Label { id: freeKeysTimerText; active: false; font: Theme.caption; fontSize: 24; color: Theme.lilac }
            }
            CurrencyBlock {
                id: vipView
                icon: "icons/crown"
                iconColor: Theme.gold
                interactable: false

                Label { id: vipActiveObject; active: false; textKey: "currency_vip"; font: Theme.strong; color: Theme.gold }
            }
            CurrencyBlock {
                objectName: "currency_crystals"
                icon: "icons/crystal"
                onClicked: window.send("CrystalsClick_GUIAction")

                Label { id: crystalsField; font: Theme.strong; color: Theme.cream }
            }
            CurrencyBlock {
                id: moneyView
                objectName: "currency_money"
                icon: "icons/money"
                onClicked: window.send("MoneyClick_GUIAction")

                Label { id: moneyField; font: Theme.strong; color: Theme.cream }
            }
        }
    }
    StateAnimator {
        id: windowAnimator

        Clip { name: "show"; Track { target: bar; property: "offsetY"; from: -150; to: 0; duration: 0.3; ease: Easing.OutCubic } }
        Clip { name: "hide"; Track { target: bar; property: "offsetY"; to: -150; duration: 0.3; ease: Easing.InCubic } }
    }
}
