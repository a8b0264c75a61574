/*
 * Creates, fills and wipes the profile and answers questions about it. Two kinds of saves outlive
 * a new login in different ways: book saves that the server has not accepted are carried over in
 * memory, while mini-story saves are reloaded from the device's preferences. _miniBooksAreLoaded
 * tells whether the latter are already in the current profile, and WriteLocalSave relies on it.
 */
#include "VemraSDK/Player/PlayerManager.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/Parsers/PlayerParser.h"
#include "VemraSDK/Slots/SlotTypes.h"

namespace Fablekit {

namespace {

constexpr const char* SocialIdKey = "last_social_id";
constexpr const char* SocialTypeKey = "last_social_type";

constexpr int AdsRoulette = 3;
constexpr int AdsHardRoulette = 4;

// Turns a standard exception from the parsers into a logged false. They write straight into
// `player`, so after a false it can hold a mix of old and new data.
bool TryReadProfile(PlayerEntity& player, const JsonNode& json) {
    try {
        PlayerParser::ParsePlayerPart(player, json);
        PlayerParser::ParseHistoryPart(player, json);
        // An unreadable slot queue waits for the read that opens the slot machine.
        PlayerParser::ParsePlayerSlotData(player, json);
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("The server's profile cannot be read: ") + error.what());
        return false;
    }
}

} // namespace

PlayerEntity* PlayerManager::Player() const {
    if (!_player)
        throw NullReferenceError("There is no profile before the first login");
    return _player.get();
}

void PlayerManager::Instantiate() {
    // Collected before the profile is replaced, because these saves live in the old one.
    BookSaves unsent = _player ? UnsentSaves() : BookSaves();
    _player = std::make_unique<PlayerEntity>();
    _player->Books = std::move(unsent);
    _miniBooksAreLoaded = false;
}

bool PlayerManager::Initialize(const JsonNode& json) {
    if (!_player)
        Instantiate();
    // Taken before the read, which can overwrite Books. They are put back after a failed read too,
    // since it may have stopped halfway.
    const BookSaves unsent = UnsentSaves();
    const bool wasRead = TryReadProfile(*_player, json);
    RestoreUnsentSaves(unsent);
    LoadMiniBooksSaveData();
    if (!wasRead)
        return false;
    VemraLogger::Log(_player->ToString());
    onPlayerProfileRead();
    return true;
}

void PlayerManager::EraseSocial() {
    _saveQueue.Abandon();
    // Must be emptied before Instantiate, which would otherwise carry the unsent saves into the
    // new profile.
    _unsentBooks.clear();
    Preferences::DeleteKey(SocialIdKey);
    Preferences::DeleteKey(SocialTypeKey);
    Instantiate();
    Preferences::DeleteKey(LOCAL_SAVE_KEY);
}

void PlayerManager::SetSocialId(SocialType socialType, const std::string& socialId) {
    Preferences::SetString(SocialIdKey, socialId);
    Preferences::SetInt(SocialTypeKey, static_cast<int>(socialType));
}

SocialType PlayerManager::LastSocialType() const { return static_cast<SocialType>(Preferences::GetInt(SocialTypeKey)); }

void PlayerManager::RemoveAllListenersForEvents() {
    PlayerBooksDataWasChanged.Clear();
    onPlayersKeysUpdate.Clear();
    onPlayerCrystalsUpdate.Clear();
    onPlayerCurrencySilentUpdate.Clear();
    PlayerVipStatusWasChanged.Clear();
    PlayerVipInfoWasVerified.Clear();
}

void PlayerManager::LoadMiniBooksSaveData() {
    Player()->MiniBooks.Clear();
    // Set before the text is read, so empty or unreadable text counts as loaded too and MiniBooks
    // stays empty.
    _miniBooksAreLoaded = true;
    const std::string text = Preferences::GetString(LOCAL_SAVE_KEY);
    if (text.empty())
        return;
    try {
        Player()->MiniBooks = PlayerParser::GetHistoryPart(JsonNode::Parse(text));
    } catch (const FormatError& error) {
        VemraLogger::LogError("Error try load local save", error);
    }
}

void PlayerManager::WriteLocalSave() {
    // A late reply can get here while a new login still has an empty profile, which must not replace the stored saves.
    if (!_miniBooksAreLoaded) {
        // A copy, because loading clears MiniBooks. With A and B stored and a changed B in memory,
        // the result is the stored A and the changed B.
        const BookSaves changed = Player()->MiniBooks;
        LoadMiniBooksSaveData();
        for (const auto& [bookId, save] : changed)
            Player()->MiniBooks.Set(bookId, save);
    }
    Preferences::SetString(LOCAL_SAVE_KEY, PlayerParser::MakeJsonMiniBooksPart(*Player()).ToString());
}

bool PlayerManager::IsSlotQuestComplete() const {
    const SlotQuest& quest = Player()->CurrentSlotQuest;
    // Without a target chip there is no quest, so 0 of 0 does not count as complete.
    return quest.QuestTargetChip != SlotChipType::None && Player()->SlotQuestProgress >= quest.TargetCount;
}

bool PlayerManager::IsTutorialComplete() const {
    return Player()->RouletteType == 0 || Player()->CompletedTutorialType != 0;
}

bool PlayerManager::IsAdsRoulette() const {
    return Player()->RouletteType == AdsRoulette || Player()->RouletteType == AdsHardRoulette;
}

std::vector<std::string> PlayerManager::GetSortedNotCompletedBooks() const { return SortBooksBySaveDate(false); }

std::vector<std::string> PlayerManager::GetSortedCompletedBooks() const { return SortBooksBySaveDate(true); }

std::vector<std::string> PlayerManager::SortBooksBySaveDate(bool complete) const {
    const BookSaves& books = Player()->Books;
    std::vector<std::string> ids = books.Keys();
    std::erase_if(ids, [&](const std::string& id) { return books.At(id)->BookComplete != complete; });
    // Latest first: dates 10, 30, 20 become 30, 20, 10. The stable sort leaves books of equal date
    // in the order of Keys().
    std::ranges::stable_sort(ids, std::greater(), [&](const std::string& id) { return books.At(id)->LastSaveDate; });
    return ids;
}

bool PlayerManager::IsAllBooksOpened() const {
    // Reaching the threshold is enough: with 12 required, 11 finished chapters answer false and 12
    // answer true.
    return std::ssize(Player()->FinishedChapters) >= LibraryManager::Instance()->FinishedChaptersForAllBooks;
}

bool PlayerManager::IsMediumBooksOpened() const {
    return std::ssize(Player()->FinishedChapters) >= LibraryManager::Instance()->FinishedChaptersForMediumBooks;
}

} // namespace Fablekit
