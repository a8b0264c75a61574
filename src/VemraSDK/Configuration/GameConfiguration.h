#pragma once

#include "Platform/Assets/Assets.h"

namespace Fablekit {

enum class GirlUpgradeRewardType;

struct ProgressSliderReward {
    GirlUpgradeRewardType RewardType{};
    Sprite Icon;
};

struct ProgressSliderPadding {
    int ItemsCount = 0;
    int Padding = 0;
};

struct IconItem {
    std::string Id;
    Sprite Icon;
};

/// The addresses and amounts that the app is built with. What the content server delivers is `GameConfig`.
struct GameConfiguration {
    std::string TestServerUrl;
    std::string LiveServerUrl;
    int MinKeys = 0;
    /// After a pause of more seconds than this the profile is read again.
    int ReturnFromPause = 0;
    int FreeDailyGems = 0;
    int DaysCountForRateLater = 0;
    int TrackingReward = 0;
    std::string HelpUrl;
    std::string PrivacyUrl;
    std::string TermsOfServiceUrl;
    std::string GooglePlayUrl;
    int TaskMinRewardCount = 0;
    int TaskMaxRewardCount = 0;
    std::string LiveCdnBundlesUrl;
    std::string TestCdnBundlesUrl;
    std::string BundleUrlVersion;
    std::string AndroidDefaultBookId;
    std::string IosDefaultBookId;
    bool EnabledKeys = false;
    /// In days from the start of a book.
    std::vector<int> LocalPushNotificationTime;
    bool IsInterruptAvailable = false;
    bool IsNewLibraryView = false;
    int SlotResultLogCount = 0;
    std::vector<ProgressSliderReward> GirlRewardIcons;
    std::vector<ProgressSliderPadding> GirlProgressSliderPadding;
    std::vector<IconItem> GirlGiftIcons;

    std::string CdnBundlesUrl() const {
        return BundleUrlVersion.empty() ? LiveCdnBundlesUrl : LiveCdnBundlesUrl + "/" + BundleUrlVersion;
    }
};

} // namespace Fablekit
