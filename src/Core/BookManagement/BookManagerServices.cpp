/*
 * Serves the running story with the hero's look and name, item prices and ownership, wardrobe
 * lists, pictures, sounds and rewards. Most of it reads StoryConfiguration, which lists what the
 * book has, and the working save, which holds what the reader last chose; the setters here change
 * only that save, and other methods of the class store it. The wardrobe lists are built on request
 * and kept for one part id. Rewards and opened girls depend on a reply, so their effects are
 * applied in callbacks that may run after the story has moved on.
 */
#include "Core/BookManagement/BookManager.h"

#include "Core/Localizations/LocalizationManager.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Log.h"
#include "VemraSDK/BookAnalytics/AnalyticsTypes.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"

namespace Fablekit {

namespace {

/// A name that opened or closed an isolation itself would end the one around it early, or outlast it.
std::string WithoutIsolates(std::string name) {
    // Covers the three characters that open an isolation and U+2069, which closes one.
    for (const std::string_view isolate : {"\u2066", "\u2067", "\u2068", "\u2069"})
        name = Strings::ReplaceAll(name, isolate, "");
    return name;
}

// A style that has no available item left is dropped rather than kept empty. With styles A = {1,
// 2} and B = {3} and only item 2 available, the result is A = {2}.
ItemSets FilteringConcreteStyles(const ItemSets& styles, const IdList& availableItems) {
    VemraLogger::Log(Format("FilteringConcreteStyles: available items count={0}", availableItems.size()));
    ItemSets result;
    for (const auto& [style, items] : styles) {
        IdList kept;
        for (const std::string& item : items)
            if (availableItems.Contains(item))
                kept.TryAdd(item);
        if (!kept.empty())
            result.Add(style, std::move(kept));
    }
    return result;
}

// Turns a missing default into an exception instead of a null dereference. The result refers into
// the config, so it must not outlive it.
const StorySaveDataEntity& DefaultSave(const ChapterConfig& config) {
    if (!config.Default)
        throw NullReferenceError("No chapter is configured");
    return *config.Default;
}

} // namespace

// These pairs go straight through to the working save. Nothing is stored by a setter until Save or
// LocalSave runs.
std::string BookManager::ClothId() const { return WorkingSave().LastHeroClothId; }
void BookManager::SetClothId(const std::string& id) { WorkingSave().LastHeroClothId = id; }
std::string BookManager::HeadId() const { return WorkingSave().LastHeroHeadId; }
void BookManager::SetHeadId(const std::string& id) { WorkingSave().LastHeroHeadId = id; }
std::string BookManager::CurrentCharacterId() const { return WorkingSave().LastHeroId; }
void BookManager::SetCurrentCharacterId(const std::string& id) { WorkingSave().LastHeroId = id; }
std::string BookManager::SoundId() const { return WorkingSave().LastSoundId; }
void BookManager::SetSoundId(const std::string& id) { WorkingSave().LastSoundId = id; }

// In a mini-story every id counts as owned, the empty one too.
std::string BookManager::HeadIdBeforeForce() const {
    // The default save is looked up only when the stored id is empty or not owned, so a chapter
    // without a default throws in that case alone.
    const std::string& id = WorkingSave().HeroHeadIdBeforeForce;
    return !id.empty() && CustomizeIsAvailable(CustomizeType::head, id)
               ? id
               : DefaultSave(StoryConfiguration).LastHeroHeadId;
}

void BookManager::SetHeadIdBeforeForce(const std::string& id) {
    // An id the player does not own is ignored, and the earlier value stays.
    if (CustomizeIsAvailable(CustomizeType::head, id))
        WorkingSave().HeroHeadIdBeforeForce = id;
}

std::string BookManager::OutfitIdBeforeForce() const {
    const std::string& id = WorkingSave().HeroOutfitIdBeforeForce;
    return !id.empty() && CustomizeIsAvailable(CustomizeType::outfit, id)
               ? id
               : DefaultSave(StoryConfiguration).LastHeroClothId;
}

void BookManager::SetOutfitIdBeforeForce(const std::string& id) {
    if (CustomizeIsAvailable(CustomizeType::outfit, id))
        WorkingSave().HeroOutfitIdBeforeForce = id;
}

void BookManager::SetHeroName(const std::string& typed) {
    // The cut comes before the test for visible characters, so what lies past the limit cannot
    // rescue a name. Were the limit 10, ten spaces followed by "Ann" would give the default name.
    const std::string heroName = Strings::Utf16Left(typed, HeroNameLength);
    CurrentHeroName = Strings::HasVisibleCharacter(heroName) ? heroName : DefaultHeroName;
    // The field and the save must change together: WithHeroName reads the field, while the save is
    // what gets stored.
    WorkingSave().HeroName = CurrentHeroName;
}

std::string BookManager::WithHeroName(const std::string& text) const {
    // Isolated, so that a name's own direction and controls end with it and leave the rest of the line as it was.
    return Strings::ReplaceAll(text, "PLAYER_NAME",
                               "\u2068" + Text::Escape(WithoutIsolates(CurrentHeroName)) + "\u2069");
}

CharacterPreset BookManager::GetCharacterPreset(const std::string& id) const {
    // An id without an entry gives an empty name, and the caller gets an empty preset without any
    // load being tried.
    const std::string name = StoryConfiguration.Characters.ValueOr(id);
    if (name.empty())
        return {};
    return ObjectLoader::LoadResourceFromBundle<CharacterPreset>(LibraryManager::Instance()->CurrentBookId, name);
}

// The reference is to the cached list, whose content is replaced when a later request finds
// another part. Do not hold it across a change of part.
const ItemSets& BookManager::FilteredOutfitsStyles() {
    UpdateStylesIfStale("GetAvailableOutfitsStyles");
    return _filteredOutfitsStyles;
}

const ItemSets& BookManager::FilteredHairsStyles() {
    UpdateStylesIfStale("GetAvailableHairsStyles");
    return _filteredHairsStyles;
}

// The cache is keyed by the part id alone, so a change of StoryConfiguration within one part goes
// unnoticed without this call. The old lists stay in place until the next request rebuilds them.
void BookManager::ResetStylesCache() { _previousLevelAvailability.reset(); }

void BookManager::UpdateStylesIfStale(const std::string& asker) {
    const std::string& part = WorkingSave().LastPartId;
    // An unset optional equals no string, not even an empty one, so the first request builds the
    // lists whatever the part is.
    if (_previousLevelAvailability == part)
        return;
    VemraLogger::Log(asker + ": Need update cache for items");
    const ChapterConfig& config = StoryConfiguration;
    _filteredOutfitsStyles = FilteringConcreteStyles(config.OutfitStyles, config.GetOutfitsForPart(part));
    _filteredHairsStyles = FilteringConcreteStyles(config.HairStyles, config.GetHairsForPart(part));
    // Set last, so that if the filtering throws, the lists still count as stale and the next
    // request tries again.
    _previousLevelAvailability = part;
}

Sprite BookManager::WardrobeBackground() {
    // A background listed for the current part wins over the common one.
    const std::string* path = StoryConfiguration.WardrobeBackgroundsForParts.Find(WorkingSave().LastPartId);
    return path ? ObjectLoader::LoadResource<Sprite>(*path) : _wardrobeBackground;
}

// The price as configured, with no regard to mini-stories. Types other than outfit and head cost
// 0.
int BookManager::GetListedCost(const std::string& customizeId, CustomizeType customizeType) const {
    if (customizeType == CustomizeType::outfit)
        return GetClothCost(customizeId);
    return customizeType == CustomizeType::head ? GetHeadCost(customizeId) : 0;
}

int BookManager::GetCost(const std::string& customizeId, CustomizeType customizeType) const {
    return LibraryManager::Instance()->IsCurrentBookMiniStory() ? 0 : GetListedCost(customizeId, customizeType);
}

// Asks for the listed price and not for GetCost, so an item keeps its premium mark where it is
// given for nothing. An outfit listed at 25 costs 0 in a mini-story and is still premium.
bool BookManager::IsPremium(const std::string& customizeId, CustomizeType customizeType) const {
    return GetListedCost(customizeId, customizeType) != 0;
}

bool BookManager::HeadIsPremium(const std::string& id) const { return GetHeadCost(id) > 0; }
bool BookManager::ClothIsPremium(const std::string& id) const { return GetClothCost(id) > 0; }
bool BookManager::IsPremiumSetup() const { return ClothIsPremium(ClothId()); }

bool BookManager::CustomizeIsAvailable(CustomizeType type, const std::string& customizeId) const {
    if (type == CustomizeType::outfit)
        return PlayerManager::Instance()->OutfitIsAvailable(customizeId);
    // Types other than outfit and head are available to everyone.
    return type != CustomizeType::head || PlayerManager::Instance()->HeadIsAvailable(customizeId);
}

bool BookManager::OptionIsAvailable(const std::string& id) const {
    return PlayerManager::Instance()->OptionIsAvailable(id);
}

int BookManager::GetOptionCost(const std::string& id) const { return StoryConfiguration.OptionsCosts.ValueOr(id); }

// An option without a listed type counts as free.
ChoseOption::Type BookManager::GetOptionType(const std::string& id) const {
    return StoryConfiguration.OptionsTypes.ValueOr(id, ChoseOption::Type::Free);
}

// An empty list passes. If a and b are required and only a was used, the answer is false.
bool BookManager::OptionsCheck(const std::vector<std::string>& requaredOptions) const {
    const IdList& used = *WorkingSave().UsedOptions;
    return std::ranges::all_of(requaredOptions, [&](const std::string& id) { return used.Contains(id); });
}

std::optional<std::string> BookManager::GetLocaledText(const std::string& key) const {
    return _localizationManager ? _localizationManager->GetLocaledText(key) : std::nullopt;
}

Sprite BookManager::ChangeBgImage(const std::string& id) {
    // Noted before the lookup, so the save keeps the id even when no picture is found for it.
    WorkingSave().LastBgImageId = id;
    const std::string path = StoryConfiguration.Backgrounds.ValueOr(id);
    VemraLogger::Log("ChangeBgImage " + id + " " + path);
    if (!path.empty())
        return ObjectLoader::LoadResource<Sprite>(path);
    VemraLogger::LogWarning("ChangeBgImage pathToAsset is null or empty");
    // An empty id is no slip of the book's content, so only an unknown one is told. Both give an
    // empty sprite.
    if (!id.empty())
        LogContentSlip(Format("the background \"{0}\" is not among the book's, and the scene shows none", id));
    return {};
}

void BookManager::LogContentSlip(const std::string& problem) const { Log::Warning(Place() + ": " + problem); }

std::string BookManager::Place() const {
    const std::string& book = LibraryManager::Instance()->CurrentBookId;
    // Takes the pointer itself, as a message may be needed while no save is loaded; then only the
    // book is named.
    const StorySaveDataEntity* save = _savedDataForBook.get();
    return save ? Format("book {0}, chapter {1}, part {2}, task {3}", book, save->LastChapterId, save->LastPartId,
                         save->LastStepId)
                : "book " + book;
}

void BookManager::PlaySound(const std::string& id) {
    VemraLogger::Log("Play sound " + id);
    // Leaves both the stored sound and the music as they are. StopHistorySounds is the way to
    // silence.
    if (id.empty())
        return;
    SetSoundId(id);
    if (!StoryConfiguration.Sounds.Contains(id))
        LogContentSlip(Format("the sound \"{0}\" is not among the book's, and the music does not change", id));
    DialogSystem::Instance()->PlayBackgroundClip(LibraryManager::Instance()->CurrentBookId,
                                                 StoryConfiguration.Sounds.ValueOr(id));
}

void BookManager::StopHistorySounds() {
    // Clears the stored id as well, so that the save does not name a sound that was stopped.
    SetSoundId("");
    DialogSystem::Instance()->StopHistorySounds();
}

void BookManager::RewardPlayer(const std::string& id) {
    DialogSystem::Instance()->LockClickPanel();
    // Read when the request is made, so the reply credits this amount even if the configuration
    // has changed by then.
    const int crystals = StoryConfiguration.Rewards.ValueOr(id);
    // Only the step onward is wrapped by Continuation. RewardHandler is called outside it, so a
    // reward that arrives late is still credited. The story goes on after a failure too, as goOn
    // does not look at the status.
    const Action goOn = Continuation([this] { RunNextTaskAuto(); });
    PlayerManager::Instance()->RewardPlayer(id, [this, crystals, goOn](UnlockStatus status) {
        RewardHandler(status, crystals);
        goOn();
    });
}

void BookManager::RewardHandler(UnlockStatus status, int crystals) {
    _debugString = "RewardHandler status=" + NameOf(status);
    if (status == UnlockStatus::Success)
        PlayerManager::Instance()->IncrementCrystals(crystals, CurrencyAccrualType::Award);
}

void BookManager::OpenGirl(const std::string& girlId) {
    if (PlayerManager::Instance()->IsGirlOpenned(girlId))
        return;
    const auto onReply = [this, girlId](ClientResult result, const JsonNode&) {
        // After a failure the girl stays closed on this side too, and a later call asks the server
        // again.
        if (result != ClientResult::Success)
            return;
        PlayerManager::Instance()->OpenGirl(girlId);
        if (_isReading)
            DialogSystem::Instance()->ShowUIButtons();
    };
    GameServerDataProvider::Instance()->OpenGirl(onReply, girlId);
}

} // namespace Fablekit
