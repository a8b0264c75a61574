/*
 * Names the server's endpoints in one place. A request puts its constant into
 * `ServerRequest::Path`, and the error report quotes it from there. The strings are a contract
 * with the server, so changing one changes what is named on both sides.
 */
#pragma once

/// The game server's endpoints, relative to its address.
namespace Fablekit::ApiPath {

// A `constexpr` pointer at namespace scope has internal linkage, so several source files can
// include this header without clashing definitions.
constexpr const char* BooksList = "api/books/list";
constexpr const char* BuyAudioMessage = "api/buy/audio-message";
// The three chapter purchases run through the same code with the same result table, so this path
// is what tells them apart in an error report.
constexpr const char* BuyChapter = "api/buy/chapter";
constexpr const char* BuyChapterForCrystals = "api/buy/chapter-for-crystals";
constexpr const char* BuyChapterForKeys = "api/buy/chapter-for-keys";
constexpr const char* BuyHead = "api/buy/head";
constexpr const char* BuyOption = "api/buy/option";
constexpr const char* BuyOutfit = "api/buy/outfit";
constexpr const char* BuyPhoto = "api/buy/photo";
constexpr const char* DevAddResources = "api/dev/user/add-resources";
// Differs from `DeleteAccount` by the "dev" segment alone. Both are plain strings, so the compiler
// does not notice if one is used for the other.
constexpr const char* DevDelete = "api/dev/user/delete";
constexpr const char* AcceptConsent = "api/user/accept-consent";
constexpr const char* ActivateSubscriptionCrystals = "api/user/activate-subscription-crystals";
constexpr const char* AddUserData = "api/user/add-user-data";
constexpr const char* CheckConsent = "api/user/check-consent";
constexpr const char* CompleteLastChapter = "api/user/complete-last-chapter";
constexpr const char* DeleteAccount = "api/user/delete";
constexpr const char* GetCurrency = "api/user/get-currency";
constexpr const char* GetFreeDailyReward = "api/user/get-free-daily-reward";
constexpr const char* GetJackpot = "api/user/get-jackpot";
constexpr const char* GetUser = "api/user/get-user";
constexpr const char* GirlOpen = "api/user/girl-open";
constexpr const char* GirlRelationshipUpgrade = "api/user/girl-relationship-upgrade";
constexpr const char* OpenAudioMessage = "api/user/open-audio-message";
constexpr const char* OpenPhoto = "api/user/open-photo";
constexpr const char* ResetBook = "api/user/reset-book";
constexpr const char* ResetLastChapter = "api/user/reset-last-chapter";
constexpr const char* RewardUser = "api/user/reward-user";
constexpr const char* RouletteResults = "api/user/roulette-results";
constexpr const char* SaveBookProgress = "api/user/save-book-progress";
constexpr const char* SocialAuth = "api/user/social-auth";
constexpr const char* StartBook = "api/user/start-book";
constexpr const char* UpdateRemoteConfig = "api/user/update-remote-config";

} // namespace Fablekit::ApiPath
