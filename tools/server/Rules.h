#pragma once

#include "server/Call.h"

/// The rule behind each path of the game API. Each answers the reply's "result_entity".
namespace Fablekit::Server {

namespace Account {
Json CheckConsent(Call& call);
Json AcceptConsent(Call& call);
Json SignIn(Call& call);
Json GetUser(Call& call);
Json GetCurrency(Call& call);
Json AddUserData(Call& call);
Json UpdateRemoteConfig(Call& call);
Json Delete(Call& call);
} // namespace Account

namespace Reading {
Json ListBooks(Call& call);
Json StartBook(Call& call);
Json SaveProgress(Call& call);
Json CompleteChapter(Call& call);
Json ResetBook(Call& call);
Json ResetChapter(Call& call);
} // namespace Reading

namespace Shop {
Json BuyChapter(Call& call);
Json BuyMiniStory(Call& call);
Json BuyOption(Call& call);
Json BuyOutfit(Call& call);
Json BuyHead(Call& call);
Json BuyPhoto(Call& call);
Json BuyAudioMessage(Call& call);
Json DiscoverPhoto(Call& call);
Json DiscoverAudioMessage(Call& call);
Json MeetGirl(Call& call);
Json UpgradeGirl(Call& call);
} // namespace Shop

namespace Rewards {
Json ClaimStoryReward(Call& call);
Json ClaimDailyReward(Call& call);
Json ClaimVipCrystals(Call& call);
Json ClaimDeveloperGift(Call& call);
} // namespace Rewards

namespace Slots {
Json Upload(Call& call);
Json ClaimJackpot(Call& call);

/// Rolls new moves behind those that the app has been told of.
void FillQueue(Call& call);
void GiveNextQuest(Call& call);
} // namespace Slots

} // namespace Fablekit::Server
