import QtQuick
import Fablekit

CanvasLayer {
    component: "PopupsWindowContainer"
    order: Order.popups
    property alias chapterComplete: chapterComplete
    property alias bookComplete: bookComplete
    property alias restartChapter: restartChapter
    property alias confirmBookRestart: confirmBookRestart
    property alias rateApp: rateApp
    property alias socialUsed: socialUsed
    property alias notEnoughKeys: notEnoughKeys
    property Item notEnoughKeysCount: notEnoughKeys.count
    property alias notEnoughGems: notEnoughGems
    property Item notEnoughGemsCount: notEnoughGems.count
    property alias rewardPopup: rewardPopup
    property alias energyRewardPopup: energyRewardPopup

    ChapterCompleteView { id: chapterComplete }
    BookCompleteView { id: bookComplete }
    RestartChapterView { id: restartChapter }
    ConfirmRestartView { id: confirmBookRestart }
    RateAppView { id: rateApp }
    SocialUsedMessage { id: socialUsed }
    NotEnoughPopup { id: notEnoughKeys; icon: "icons/key"; titleKey: "not_enough_keys_title"; textKey: "not_enough_keys_desc" }
    NotEnoughPopup { id: notEnoughGems; icon: "icons/crystal"; titleKey: "not_enough_gems_title"; textKey: "not_enough_gems_desc" }
    RewardPopup { id: rewardPopup }
    RewardPopup { id: energyRewardPopup; icon: "icons/energy" }
}
