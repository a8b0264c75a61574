/*
 * Answers questions about books, languages and reward icons. Book answers start from the current
 * language's entry in the game configuration; with no configuration or no such entry they fall
 * back to an empty list, false or a platform default. Country locks and book variants are read
 * straight from the player, so a profile must be loaded by then. Icons and paddings come from the
 * configuration assets instead.
 */
#include "VemraSDK/Initialization/GameManager.h"

#include "Platform/Base/Random.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotTypes.h"

#include <algorithm>

namespace Fablekit {
namespace {

// Values are saved under this exact spelling; under another one they would not be found.
constexpr const char* FirstLaunchKey = "is_fisrt_launch";

// A book without a variant keeps its id: with "a" mapped to "a2", "a" gives "a2" and "b" stays
// "b".
std::string VariantOf(const std::string& bookId) {
    return PlayerManager::Instance()->Player()->BookVariants.ValueOr(bookId, bookId);
}

bool IsOfferedToPlayer(const std::string& bookId) {
    const BookEntity* book = LibraryManager::Instance()->GetBook(bookId);
    return book && std::ranges::count(book->LockedCountries, PlayerManager::Instance()->Player()->Country) == 0;
}

} // namespace

const LocalizationConfig* GameManager::CurrentLanguageConfig() const {
    return _gameConfig ? _gameConfig->AvailableLanguages.Find(LanguageHelper::CurrentLanguage()) : nullptr;
}

std::vector<std::string> GameManager::GetAvailableBooks() const {
    std::vector<std::string> books;
    if (const LocalizationConfig* language = CurrentLanguageConfig())
        for (const auto& [id, flags] : language->AvailableBooks)
            if (!flags.isMiniBook && IsOfferedToPlayer(id))
                books.push_back(id);
    return books;
}

std::vector<std::string> GameManager::GetBooksForFirstShelf() const {
    const LocalizationConfig* language = CurrentLanguageConfig();
    return language && !language->FirstShelf.empty() ? language->FirstShelf : GetAvailableBooks();
}

std::vector<std::string> GameManager::GetBooksForSecondShelf() const {
    const LocalizationConfig* language = CurrentLanguageConfig();
    if (language && !language->SecondShelf.empty())
        return language->SecondShelf;
    const std::vector<std::string> books = GetAvailableBooks();
    // Unconfigured shelves hold the same books, the second in reverse: books 1, 2, 3 stand here as
    // 3, 2, 1.
    return {books.rbegin(), books.rend()};
}

bool GameManager::IsBookFinished(const std::string& bookId) const {
    const LocalizationConfig* language = CurrentLanguageConfig();
    return language && language->AvailableBooks.ValueOr(bookId).isFinished;
}

// Tries three sources in turn: the requested book if it is on offer, the starter of the current
// language and, without a language entry, the platform's default. Neither fallback is checked
// against the books on offer.
std::string GameManager::GetStarterBook(const std::string& bookId) const {
    if (std::ranges::count(GetAvailableBooks(), bookId) > 0)
        return VariantOf(VariantOf(bookId));
    if (const LocalizationConfig* language = CurrentLanguageConfig())
        return VariantOf(language->StarterBook);
    const bool isApple =
        Application::Platform() == RuntimePlatform::IPhone || Application::Platform() == RuntimePlatform::Mac;
    return VariantOf(isApple ? GameConfiguration.IosDefaultBookId : GameConfiguration.AndroidDefaultBookId);
}

std::vector<std::string> GameManager::AvailableLanguages() const {
    return _gameConfig ? _gameConfig->AvailableLanguages.Keys() : std::vector<std::string>();
}

// The login chain stores 1 when the server has just registered the profile and 0 on a later login,
// so this stays true until the next sign-in.
bool GameManager::IsFirstLaunch() { return Preferences::GetInt(FirstLaunchKey) > 0; }

void GameManager::SetIsFirstLaunch(bool isFirstLaunch) { Preferences::SetInt(FirstLaunchKey, isFirstLaunch ? 1 : 0); }

Sprite GameManager::GetGirlProgressRewardIcon(GirlUpgradeRewardType rewardType) const {
    const auto& icons = GameConfiguration.GirlRewardIcons;
    // An entry without an icon counts as missing and throws as well.
    const auto entry = std::ranges::find(icons, rewardType, &ProgressSliderReward::RewardType);
    if (entry == icons.end() || !entry->Icon)
        throw KeyNotFoundError("No icon is configured for the reward type " + NameOf(rewardType));
    return entry->Icon;
}

// Only an exact count matches: with paddings for 3 and 5, a count of 4 gives 0.
int GameManager::GetGirlProgressSliderPadding(int itemsCount) const {
    const auto& paddings = GameConfiguration.GirlProgressSliderPadding;
    const auto entry = std::ranges::find(paddings, itemsCount, &ProgressSliderPadding::ItemsCount);
    return entry == paddings.end() ? 0 : entry->Padding;
}

Sprite GameManager::GetGirlGiftRewardIcon(const std::string& giftId) const {
    const auto& icons = GameConfiguration.GirlGiftIcons;
    if (const auto entry = std::ranges::find(icons, giftId, &IconItem::Id); entry != icons.end())
        return entry->Icon;
    // An unknown gift may get a different icon at each call. With no icons configured no index is
    // valid, and the access throws.
    return icons.at(Random::Range(0, static_cast<int>(icons.size()))).Icon;
}

std::vector<RouletteResultInfo> GameManager::GetRouletteResultInfo(int /*rouletteType*/) { return {}; }

} // namespace Fablekit
