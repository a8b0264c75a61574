/*
 * Copies the server's JSON into a `PlayerEntity`, one part of the profile per public method, and
 * converts mini-story saves to and from the same "histories" layout. The helpers each read one
 * group of keys, so several replies can share them. Malformed structure is reported by throwing
 * `FormatError`, while unreadable saves, slot moves and some dates are replaced by an empty or
 * default value. Fields are written as they are read, so an exception midway leaves the entity
 * partly updated.
 */
#include "VemraSDK/Player/Parsers/PlayerParser.h"

#include "Core/Configuration/Parsers/ContentReading.h"
#include "Core/Helpers/DateTimeHelper.h"
#include "Core/Helpers/EncryptionHelper.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Log.h"
#include "VemraSDK/Player/Parsers/StorySaveDataParser.h"
#include "VemraSDK/Slots/SlotHelper.h"
#include "VemraSDK/Slots/SlotRouletteMove.h"

namespace Fablekit {

namespace {

// Pairs each JSON key with the member it fills. `ParsePlayerPart` walks the table, so another
// `IdList` read from the profile needs only a row here.
constexpr std::pair<const char*, IdList PlayerEntity::*> IdLists[] = {
    {"available_chapters", &PlayerEntity::AvailableChapters},
    {"available_options", &PlayerEntity::AvailableOptions},
    {"available_outfits", &PlayerEntity::AvailableClothes},
    {"available_heads", &PlayerEntity::AvailableHeads},
    {"available_photos", &PlayerEntity::AvailablePhotos},
    {"discovered_photos", &PlayerEntity::DiscoveredPhotos},
    {"available_audio_messages", &PlayerEntity::AvailableAudioMessages},
    {"discovered_audio_messages", &PlayerEntity::DiscoveredAudioMessages},
    {"rewards", &PlayerEntity::Rewards},
    {"finished_chapters", &PlayerEntity::FinishedChapters},
};

// Called before anything is written, so a reply of the wrong kind leaves the entity as it was.
// `what` opens the error's message.
void RequireObject(const JsonNode& json, const std::string& what = "The player's data") {
    if (!json.IsObject())
        throw FormatError(what + " is not a JSON object");
}

/// The elements of an array that may be missing.
const std::vector<JsonNode>& ReadArray(const JsonNode& json, const std::string& key) {
    // Only a missing key counts as an empty list; a value of another kind throws. The result
    // refers into `json`, which has to outlive its use.
    if (!json[key].IsMissing() && !json[key].IsArray())
        throw FormatError(Format("\"{0}\" is not a JSON array", key));
    return json[key].Elements();
}

// Any positive number is true: 1 and 2 are, 0 and -1 are not.
bool ReadFlag(const JsonNode& value) { return value.AsInt() > 0; }

DateTime ReadUnixDate(const JsonNode& value) {
    // A timestamp that cannot be converted becomes the default date, so one bad countdown does not
    // stop the rest from being read.
    try {
        return DateTimeHelper::FromUnixTimeStampToDateTime(value.AsDouble());
    } catch (const std::exception&) {
        return {};
    }
}

void ParseAuthenticationData(PlayerEntity& entity, const JsonNode& json) {
    entity.UserId = json["user_id"].Value();
    entity.DeviceId = json["device_id"].Value();
    entity.FacebookId = json["facebook_id"].Value();
    entity.GoogleId = json["google_id"].Value();
    entity.AppleId = json["apple_id"].Value();
    entity.FacebookEmail = json["facebook_mail"].Value();
    entity.GoogleEmail = json["google_mail"].Value();
    entity.AppleEmail = json["apple_mail"].Value();
    // The server's key ends in a blank.
    entity.UsedDevices = json["user_devices "].AsStringList();
}

void ParsePlayerCurrency(PlayerEntity& entity, const JsonNode& json) {
    entity.Keys = json["keys"].AsInt();
    entity.Crystals = json["crystals"].AsInt();
    entity.Money = json["money"].AsInt();
    entity.Energy = json["energy"].AsInt();
}

// Kept apart because the profile, the slot data and both currency replies carry this date.
void ParseNextEnergyUpdate(PlayerEntity& entity, const JsonNode& json) {
    entity.NextEnergyUpdate = ReadUnixDate(json["next_energy_time"]);
}

void ParseRouletteData(PlayerEntity& entity, const JsonNode& json) {
    ParseNextEnergyUpdate(entity, json);
    entity.RouletteType = json["roulette_type"].AsInt();
    entity.CompletedTutorialType = json["tutorial_step"].AsInt();
    entity.JackpotPieces = json["jackpot_piece"].AsInt();
}

std::vector<GirlLevelData> ReadGirlLevels(const JsonNode& girl) {
    std::vector<GirlLevelData> levels;
    // The order of the levels matters, since `CurrentLevel` is an index into them.
    for (const JsonNode& level : ReadArray(girl, "levels")) {
        const std::string rewardName = level["reward_type"].Value();
        const auto rewardType = ParseEnumOrNumber<GirlUpgradeRewardType>(rewardName);
        // An unknown reward stops the whole read. Skipping the level would shift the later ones
        // against `CurrentLevel`.
        if (!rewardType)
            throw FormatError(Format("\"{0}\" is no reward of a girl's level", rewardName));
        // Level rewards may come without an id, which is stored as an empty string.
        levels.push_back(
            {ContentReading::PriceOf(level["cost"]), *rewardType, level["reward_id"].AsOptionalString().value_or("")});
    }
    return levels;
}

void ParseRelationships(PlayerEntity& entity, const JsonNode& json) {
    // Collected in a local list and moved in at the end, so a bad level leaves the previous
    // relationships whole.
    std::vector<std::shared_ptr<GirlRelationshipData>> relationships;
    // The JSON is nested by book and then by girl: {"b1": {"g1": {...}}} gives one entry with `Id`
    // "g1" and `BookId` "b1". The arguments follow the order of the fields in
    // `GirlRelationshipData`; the first two are both strings, so swapping them would still
    // compile.
    for (const auto& [bookId, girls] : json["relationships"].Members())
        for (const auto& [girlId, girl] : girls.Members())
            relationships.push_back(std::make_shared<GirlRelationshipData>(
                girlId, bookId, ReadGirlLevels(girl), girl["current_level"].AsInt(), ReadFlag(girl["is_available"])));
    entity.GirlRelationships = std::move(relationships);
}

void ParseJackpotData(PlayerEntity& entity, const JsonNode& json) {
    entity.JackpotPieceTarget = json["jackpot_reward_count"].AsInt();
    const JsonNode& reward = json["jackpot_reward"];
    entity.JackpotReward = {.Crystals = reward["crystals"].AsInt(),
                            .Money = reward["money"].AsInt(),
                            .Keys = reward["keys"].AsInt(),
                            .Energy = reward["energy"].AsInt()};
}

void ParseMinistoriesData(PlayerEntity& entity, const JsonNode& json) {
    entity.MinistoriesCost = json["chapter_cost_crystal"].AsInt();
    entity.MinistoriesSale = json["chapter_crystal_sale"].AsInt();
    entity.ABTestMinistoriesCost = json["ab_ministory_sale_price"].AsInt();
    entity.ABTestMinistoriesSale = json["ab_ministory_sale_amount"].AsInt();
}

// The part of the subscription that `ParsePlayerFullCurrencyData` refreshes as well; the remaining
// subscription fields change only with the full profile.
void ParseVipState(PlayerEntity& entity, const JsonNode& json) {
    entity.SubscriptionCrystals = json["subscription_crystals"].AsInt();
    // Exactly 1 means VIP, which is stricter than `ReadFlag`: a 2 here is not VIP.
    entity.Vip = json["subscription"].AsInt() == 1;
}

void ParseSubscriptionData(PlayerEntity& entity, const JsonNode& json) {
    ParseVipState(entity, json);
    entity.SubscriptionEnergy = json["subscription_energy"].AsInt();
    entity.SubscriptionMultiplier = json["subscription_bonus_multiplier"].AsInt();
    entity.InterruptTime = json["interrupt_time"].AsInt();
    entity.InterruptAdsTime = json["interrupt_ads_time"].AsInt();
    entity.InterruptStopTime = json["interrupt_stop_time"].AsInt();
    entity.AddSocialReward = json["add_social_reward"].AsInt();
}

BookSaves ReadSaves(const JsonNode& json, const std::string& errorLine) {
    BookSaves saves;
    for (const auto& [bookId, saveJson] : json["histories"].Members()) {
        // Each save has its own try, so one that cannot be read is logged and left out while the
        // others are kept. The book is then absent from the result, not present with a half-filled
        // save. `errorLine` tells the log which caller was reading.
        try {
            auto save = std::make_shared<StorySaveDataEntity>();
            StorySaveDataParser::Parse(*save, saveJson);
            saves.Add(bookId, std::move(save));
        } catch (const std::exception& error) {
            VemraLogger::LogError(errorLine, error);
        }
    }
    return saves;
}

/// A box bonus has one reward for each box.
bool NeedReadRewardData(SlotRouletteResultType type) {
    using enum SlotRouletteResultType;
    // Decides how `ReadMove` takes "count": a type missing from this list is read as a single
    // number, even if the server sends an array.
    return type == Box || type == Hard_Box || type == Ads_Box || type == Ads_Hard_Box;
}

std::shared_ptr<SlotRouletteMove> ReadMove(const JsonNode& json) {
    auto move = std::make_shared<SlotRouletteMove>();
    move->MoveType = static_cast<SlotRouletteResultType>(json["type"].AsInt());
    // "count" has two shapes. For a `Box`, [5, 10] gives the rewards {5, 10}; for a type outside
    // the box kinds, 7 gives the single reward {7}. `Rewards` is thus a list either way.
    if (NeedReadRewardData(move->MoveType)) {
        for (const JsonNode& reward : ReadArray(json, "count"))
            move->Rewards.push_back(reward.AsInt());
    } else {
        move->Rewards = {json["count"].AsInt()};
    }
    return move;
}

std::deque<std::shared_ptr<SlotRouletteMove>> ReadMoves(const JsonNode& cipherText) {
    // Absent moves are an error, unlike an empty list, so that the caller can tell "none left"
    // from "not received".
    if (cipherText.IsNull())
        throw FormatError("The player's data has no slot moves");
    // The cipher's padding follows the array.
    const JsonNode plain = JsonNode::ParseLeading(EncryptionHelper::Decrypt(cipherText.Value()));
    // An object is let through as well as an array; anything else throws.
    if (!plain.IsArray())
        RequireObject(plain, "The list of slot moves");

    std::deque<std::shared_ptr<SlotRouletteMove>> moves;
    std::string names;
    for (const JsonNode& element : plain.Elements()) {
        moves.push_back(ReadMove(element));
        // Gathers the type names, one to a line, for a single log entry below.
        names += NameOf(moves.back()->MoveType) + "\n";
    }
    if (!moves.empty())
        VemraLogger::LogWarning(names);
    return moves;
}

SlotQuest ReadQuest(const JsonNode& quest) {
    // No quest is a normal state and gives the all-zero `SlotQuest`. Any other value has to be an
    // object.
    if (quest.IsNull())
        return {};
    RequireObject(quest, "The slot quest");
    return {SlotHelper::GetChipByString(quest["target_type"].Value()), quest["target_value"].AsInt(),
            SlotHelper::GetRewardTypeByString(quest["reward_type"].Value()), quest["reward_value"].AsInt()};
}

} // namespace

// Reads the profile without its saves, slot queue, quest or award data, which the other methods
// fill. It may throw from `ParseRelationships`, by which time the account, currency and roulette
// fields are already replaced.
void PlayerParser::ParsePlayerPart(PlayerEntity& entity, const JsonNode& json) {
    RequireObject(json);
    ParseAuthenticationData(entity, json);
    ParsePlayerCurrency(entity, json);
    entity.LastBookId = json["last_history_id"].Value();
    ParseRouletteData(entity, json);
    ParseRelationships(entity, json);
    entity.Country = Strings::ToLower(json["country"].Value());
    entity.IdfaStatus = static_cast<PlayerIdfaStatus>(json["idfa_status"].AsInt());
    entity.IdfaRewardStatus = static_cast<PlayerIdfaRewardStatus>(json["idfa_reward"].AsInt());
    entity.LanguageChangeAvailable = ReadFlag(json["language_change_available"]);
    // The variants are not read here, so they have to be filled in after this call. Until then
    // `BaseBookId` returns every id unchanged.
    entity.BookVariants.Clear();
    for (const auto& [key, list] : IdLists)
        entity.*list = json[key].AsStringList();
    entity.OfferwallCrystals = json["offerwall_crystals"].AsInt();
    entity.OfferwallEnergy = json["offerwall_energy"].AsInt();
    ParseNextKeysUpdate(entity, json);
    entity.BaseEnergy = json["base_energy"].AsInt();
    ParseJackpotData(entity, json);
    ParseMinistoriesData(entity, json);
    ParseSubscriptionData(entity, json);
}

// Replaces all the books at once: a save that is missing from the reply, or cannot be read, is
// gone from `Books` afterwards. `MiniBooks` is not touched.
void PlayerParser::ParseHistoryPart(PlayerEntity& entity, const JsonNode& json) {
    RequireObject(json);
    entity.Books = ReadSaves(json, "HistoryConfigurationParser.Init: reading json chapters node error");
}

// Answers whether the queue of moves was read. True with an empty queue means that the server sent
// none; false means that the queue was emptied because it could not be read. The quest and energy
// fields are read in both cases.
bool PlayerParser::ParsePlayerSlotData(PlayerEntity& entity, const JsonNode& json) {
    RequireObject(json);
    bool isQueueRead = true;
    try {
        entity.RouletteMoves = ReadMoves(json["roulette_moves"]);
    } catch (const FormatError& error) {
        // No reason to keep the reader out: the queue is read again before it is played.
        Log::Error(std::string("The slot moves cannot be read, so none are queued: ") + error.what());
        // The failed read assigned nothing, so the moves of an earlier reply would otherwise stay
        // in the queue.
        entity.RouletteMoves.clear();
        isQueueRead = false;
    }
    // Outside the try: a quest of the wrong kind throws to the caller, after the moves have been
    // replaced.
    entity.CurrentSlotQuest = ReadQuest(json["current_roulette_quest"]);
    entity.SlotQuestProgress = json["current_roulette_quest_progress"].AsInt();
    entity.SlotQuestEndDate = ReadUnixDate(json["roulette_quest_expire_date"]);
    ParseNextEnergyUpdate(entity, json);
    entity.AdEnergyCount = json["ads_useless_energy"].AsInt();
    return isQueueRead;
}

// Covers just four balances; `Keys` and `Money` keep their values.
void PlayerParser::ParsePlayerRouletteAdditionalData(PlayerEntity& entity, const JsonNode& json) {
    RequireObject(json);
    entity.RouletteType = json["roulette_type"].AsInt();
    entity.Energy = json["energy"].AsInt();
    entity.JackpotPieces = json["jackpot_piece"].AsInt();
    entity.Crystals = json["crystals"].AsInt();
}

// Differs from `ParsePlayerFullCurrencyData` in reading the jackpot pieces, and in leaving the VIP
// state and the daily rewards alone.
void PlayerParser::ParsePlayerCurrencyData(PlayerEntity& entity, const JsonNode& json) {
    RequireObject(json);
    ParsePlayerCurrency(entity, json);
    entity.JackpotPieces = json["jackpot_piece"].AsInt();
    ParseNextKeysUpdate(entity, json);
    ParseNextEnergyUpdate(entity, json);
}

void PlayerParser::ParsePlayerFullCurrencyData(PlayerEntity& entity, const JsonNode& json) {
    RequireObject(json);
    ParsePlayerCurrency(entity, json);
    ParseNextEnergyUpdate(entity, json);
    ParseVipState(entity, json);
    // Comes last and may throw over "next_update", with the currency and VIP state already
    // written. It also reads the date of the next keys.
    ParsePlayerAwardData(entity, json);
}

void PlayerParser::ParsePlayerAwardData(PlayerEntity& entity, const JsonNode& json) {
    RequireObject(json);
    entity.DailyAdsWatchedCount = json["daily_ads_watched_count"].AsInt();
    entity.AvailableDailyFreeReward = json["available_daily_free_reward"].AsInt();
    const auto nextUpdate = DateTime::Parse(json["next_update"].Value());
    // This date is required, while a bad "next_keys_update" falls back to the default date. The
    // two daily counters above are already stored when this throws.
    if (!nextUpdate)
        throw FormatError("\"next_update\" is not a date");
    entity.NextUpdate = *nextUpdate;
    ParseNextKeysUpdate(entity, json);
    entity.OfferwallCrystals = json["offerwall_crystals"].AsInt();
}

void PlayerParser::ParseNextKeysUpdate(PlayerEntity& entity, const JsonNode& json) {
    entity.NextKeysUpdate = DateTime::Parse(json["next_keys_update"].Value()).value_or(DateTime());
}

// Writes the layout that `ReadSaves` expects, so `GetHistoryPart` can read the result back. Each
// entry of `MiniBooks` has to hold a save, since the pointer is followed unchecked.
JsonNode PlayerParser::MakeJsonMiniBooksPart(const PlayerEntity& entity) {
    JsonObject histories;
    for (const auto& [bookId, save] : entity.MiniBooks)
        histories.Set(bookId, StorySaveDataParser::MakeJson(*save));
    return JsonObject({{"histories", histories}});
}

// Returns the saves without touching an entity, which leaves the caller to decide where they go.
BookSaves PlayerParser::GetHistoryPart(const JsonNode& json) {
    return ReadSaves(json, "PlayerParser.GetHistoryPart: reading json chapters node error");
}

} // namespace Fablekit
