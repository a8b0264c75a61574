import QtQuick

ClaimPopup {
    component: "TechRewardPopupController"
    property Item countKeys: keys.label
    property Item countCrystals: crystals.label

    PopupAmount { id: keys; icon: "icons/key" }
    PopupAmount { id: crystals }
}
