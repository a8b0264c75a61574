/*
 * Feeds JSON text to the save and player parsers and checks the entities that come out, above all
 * where values are loosely typed, partly broken or absent. ReadSave parses into a fresh save, so
 * fields that the text leaves out show their defaults. WithMoves puts an encrypted move list into
 * a player node, because the slot parser takes roulette_moves as encrypted text.
 */
#include "Core/Helpers/EncryptionHelper.h"
#include "VemraSDK/Player/Parsers/PlayerParser.h"
#include "VemraSDK/Player/Parsers/StorySaveDataParser.h"
#include "VemraSDK/Slots/SlotRouletteMove.h"

#include <gmock/gmock.h>

namespace Fablekit {
namespace {

using testing::ElementsAre;

StorySaveDataEntity ReadSave(const std::string& json) {
    StorySaveDataEntity save;
    StorySaveDataParser::Parse(save, JsonNode::Parse(json));
    return save;
}

JsonNode WithMoves(const std::string& moves, const std::string& json = "{}") {
    // Comes before Encrypt, so that the text is encrypted under the same settings that the parser
    // finds when it decrypts it later.
    EncryptionHelper::Configure("fablekit-11", "RmFibGVraXQgdmVjdG9yIQ==");
    JsonNode player = JsonNode::Parse(json);
    player.Set("roulette_moves", EncryptionHelper::Encrypt(moves));
    return player;
}

TEST(StorySaveDataParser, WritesWhatItReadWithTheServersKeysInOrder) {
    const std::string text =
        R"({"hero_name":"Аня","last_bg_image":"bg","last_sound":"s","last_chapter_id":"c","last_part_id":"p",)"
        R"("parent_part_id":"pp","last_step_id":4,"last_hero_id":"h","last_hero_cloth_id":"cloth",)"
        R"("last_hero_head_id":"head","outift_id_before_force":"o","head_id_before_force":"hb",)"
        R"("completed_chapters":["b","a"],"book_complete":true,"used_options":["x","x"],"chapter_progress":0.25,)"
        R"("last_version":3,"last_save_date":"638500000000000001"})";
    // The whole text is compared at the end, so key order, the spelling outift_id_before_force and
    // the repeated "x" in used_options must all survive. The date is text because its final 1
    // would be lost in a double.
    const StorySaveDataEntity save = ReadSave(text);
    EXPECT_EQ(save.HeroOutfitIdBeforeForce, "o");
    EXPECT_EQ(StorySaveDataParser::MakeJson(save).ToString(), text);
}

TEST(StorySaveDataParser, ReadsLooseValues) {
    const std::pair<std::string, bool> flags[] = {{"0", false}, {"1", true}, {R"(" FALSE ")", false}, {"null", false}};
    for (const auto& [value, expected] : flags)
        EXPECT_EQ(ReadSave(R"({"book_complete":)" + value + "}").BookComplete, expected) << value;

    // A null turns into the text "null" in a string field, "7.9" is cut to 7 rather than rounded,
    // and the repeated chapter is kept once. The absent date stays at the default.
    const StorySaveDataEntity save =
        ReadSave(R"({"hero_name":null,"last_step_id":"7.9","completed_chapters":["a","a"]})");
    EXPECT_EQ(save.HeroName, "null");
    EXPECT_EQ(save.LastStepId, 7);
    EXPECT_THAT(*save.CompletedChapters, ElementsAre("a"));
    EXPECT_EQ(save.LastSaveDate, DateTime());
}

TEST(PlayerParser, ReadsTheProfile) {
    PlayerEntity player;
    // Put in beforehand to show that a profile without rewards empties the list instead of keeping
    // what an earlier read left.
    player.Rewards = {"stale"};
    // The key "user_devices " with its trailing space is the one that counts, so the devices are
    // "a" and not "b". Crystals of -3.5 are cut to -3, money given as true counts as 0, and a time
    // of 1e30 falls back to the default date.
    PlayerParser::ParsePlayerPart(player, JsonNode::Parse(R"({
        "user_id": 17, "user_devices ": ["a"], "user_devices": ["b"], "keys": "12", "crystals": -3.5, "money": true,
        "country": "DE", "language_change_available": true, "subscription": 2, "available_outfits": ["coat"],
        "next_keys_update": "2024-05-01 13:07:45", "next_energy_time": 1e30,
        "jackpot_reward": {"crystals": 1, "energy": 2, "money": 3, "keys": 4},
        "relationships": {"empty": 0, "book": {"zoe": {"is_available": 1, "current_level": 1,
            "levels": [{"cost": -20, "reward_type": "2"}, {"cost": 9, "reward_type": "story", "reward_id": "ch"}]},
            "ann": {}}}})"));

    EXPECT_EQ(player.ToString(), "Id=17;Keys=12;Crystals=-3;LastHistoryId=;");
    EXPECT_EQ(player.Money, 0);
    EXPECT_THAT(player.UsedDevices, ElementsAre("a"));
    EXPECT_THAT(player.AvailableClothes, ElementsAre("coat"));
    EXPECT_TRUE(player.Rewards.empty());
    EXPECT_EQ(player.Country, "de");
    EXPECT_FALSE(player.LanguageChangeAvailable);
    EXPECT_FALSE(player.Vip);
    EXPECT_EQ(player.NextKeysUpdate.ToSortableString(), "2024-05-01T13:07:45");
    EXPECT_EQ(player.NextEnergyUpdate, DateTime());
    // FieldsAre goes by the order of declaration: crystals, money, keys, energy. That differs from
    // the order in the JSON.
    EXPECT_THAT(player.JackpotReward, testing::FieldsAre(1, 3, 4, 2));

    // The book whose value is 0 adds no girl and does not stop the read; zoe and ann come from the
    // other one.
    ASSERT_EQ(player.GirlRelationships.size(), 2u);
    const GirlRelationshipData& zoe = *player.GirlRelationships[0];
    EXPECT_EQ(zoe.BookId + "/" + zoe.Id, "book/zoe");
    EXPECT_TRUE(zoe.IsAvailable);
    EXPECT_EQ(zoe.Levels.at(0).RewardType, GirlUpgradeRewardType::gift) << "a level's reward may be a number";
    EXPECT_EQ(zoe.Levels.at(0).Cost, 0) << "a level below zero would give money";
    // With current_level 1 the next level is the second entry, Levels[1]. For ann, who has no
    // levels, there is none and the result is null.
    EXPECT_THAT(*zoe.NextLevel(), testing::FieldsAre(9, GirlUpgradeRewardType::story, "ch"));
    EXPECT_EQ(player.GirlRelationships[1]->NextLevel(), nullptr);
}

TEST(PlayerParser, SkipsOnlyTheSavesThatCannotBeRead) {
    // "b" is no object and the date of "c" is out of range. Each is dropped alone, so "d" behind
    // them is still read.
    const JsonNode json =
        JsonNode::Parse(R"({"histories": {"a": {}, "b": 5, "c": {"last_save_date": "-1"}, "d": {}}})");
    PlayerEntity player;
    PlayerParser::ParseHistoryPart(player, json);
    EXPECT_THAT(player.Books.Keys(), ElementsAre("a", "d"));
    EXPECT_THAT(PlayerParser::GetHistoryPart(json).Keys(), ElementsAre("a", "d"));
}

TEST(PlayerParser, ReadsTheSlotDataAndLeavesOutAQueueThatIsUnusable) {
    PlayerEntity player;
    const std::string rest = R"({
        "current_roulette_quest": {"target_type": "box", "target_value": 5, "reward_type": "crystal", "reward_value": 3},
        "roulette_quest_expire_date": 86400})";
    // A count may be a list or a single number, which becomes a list of one.
    PlayerParser::ParsePlayerSlotData(player, WithMoves(R"([{"type":55,"count":[5,10]},{"type":99,"count":7}])", rest));
    ASSERT_EQ(player.RouletteMoves.size(), 2u);
    EXPECT_THAT(player.RouletteMoves[0]->Rewards, ElementsAre(5, 10));
    EXPECT_EQ(static_cast<int>(player.RouletteMoves[1]->MoveType), 99);
    EXPECT_THAT(player.RouletteMoves[1]->Rewards, ElementsAre(7));
    EXPECT_EQ(player.CurrentSlotQuest, (SlotQuest{SlotChipType::Box, 5, CurrencyType::crystals, 3}));
    // 86400 seconds after the Unix epoch is exactly one day.
    EXPECT_EQ(player.SlotQuestEndDate.ToSortableString(), "1970-01-02T00:00:00");
    EXPECT_EQ(player.NextEnergyUpdate, DateTime::UnixEpoch());

    // The missing node throws before the queue is touched, so the two moves read above are still
    // there.
    EXPECT_THROW(PlayerParser::ParsePlayerSlotData(player, JsonNode()), FormatError);
    EXPECT_EQ(player.RouletteMoves.size(), 2u);
    JsonNode missing = JsonNode::Parse(rest);
    JsonNode unreadable = JsonNode::Parse(rest);
    unreadable.Set("roulette_moves", "?");
    // The queue is absent, not decryptable, decrypted to a number instead of a list, or holds a
    // move that is rejected. Each case gives an empty queue, while the quest beside it is still
    // read.
    for (const JsonNode& json :
         {missing, unreadable, WithMoves("7", rest), WithMoves(R"([{"type":11,"count":4}])", rest)}) {
        PlayerEntity read;
        PlayerParser::ParsePlayerSlotData(read, json);
        EXPECT_TRUE(read.RouletteMoves.empty()) << json.ToString();
        EXPECT_EQ(read.CurrentSlotQuest.TargetCount, 5) << json.ToString();
    }
}

} // namespace
} // namespace Fablekit
