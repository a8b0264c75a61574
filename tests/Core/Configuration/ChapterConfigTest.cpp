#include "Core/Configuration/Parsers/StoryConfigurationParser.h"

#include "Core/Configuration/Parsers/BookMediaParser.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/JsonNode.h"
#include "Services/CorvaneSDKWrapper.h"
#include "Support/RuntimeTest.h"

namespace Fablekit {
namespace {

using testing::ElementsAre;

class ChapterConfigTest : public RuntimeTest {
protected:
    void ReadBook(const char* json) { StoryConfigurationParser::ParseBook(config, JsonNode::Parse(json)); }

    ChapterConfig config;
};

TEST_F(ChapterConfigTest, ABrokenSectionCostsOnlyItsOwnEntries) {
    ReadBook(R"({"actors": {"ann": {"name": "ann_name"}, "bob": 5, "cid": {}}, "characters": ["x"],
                 "sounds": {"sea": "audio/loops/sea"}, "backgrounds": {"pier": "art/pier"},
                 "heads_sets": {"short": ["bob"], "none": 3}})");
    EXPECT_THAT(config.Actors.Keys(), ElementsAre("ann"));
    EXPECT_TRUE(config.Characters.empty());
    EXPECT_EQ(config.Sounds.At("sea"), "sea");
    EXPECT_EQ(config.Backgrounds.At("pier"), "art/pier");
    EXPECT_EQ(config.HairStyles, (ItemSets{{"short", {"bob"}}, {"none", {}}}));
}

TEST_F(ChapterConfigTest, APricedAdvertisementIsPremiumUntilTheRemoteValueDecides) {
    VemraLogger::EnabledLogs = true;
    const char* book = R"({"options": {"paid": 20, "free": 0, "odd": -5, "ad": 20}, "ads_options": ["ad", "free"]})";
    using enum ChoseOption::Type;
    // The first comes before any remote table.
    const struct {
        std::optional<std::string> Remote;
        ChoseOption::Type Ad, Free;
    } cases[] = {{{}, Premium, Free}, {"0", Free, Free}, {"1", Ad, Ad}};
    for (const auto& test : cases) {
        if (test.Remote)
            CorvaneSDKWrapper::SetLocalConfig(LocalConfig({{"ad_options_enabled", *test.Remote}}));
        ReadBook(book);
        EXPECT_EQ(config.OptionsTypes.At("ad"), test.Ad) << test.Remote.value_or("none");
        EXPECT_EQ(config.OptionsTypes.At("free"), test.Free) << test.Remote.value_or("none");
        EXPECT_EQ(config.OptionsTypes.At("paid"), Premium);
        EXPECT_EQ(config.OptionsTypes.At("odd"), Free);
        EXPECT_EQ(config.OptionsCosts.At("ad"), 20);
        EXPECT_TRUE(test.Remote || Logged("HistoryConfigurationParser.Init: reading json options node error"));
    }
}

// Buying at a price below zero would give the reader crystals, and a reward below zero would take them.
TEST_F(ChapterConfigTest, APriceBelowZeroIsFree) {
    ReadBook(R"({"rewards": {"gift": -10, "kiss": 5}, "options": {"odd": -5}, "clothes": {"coat": -30},
                 "heads": {"bob": -1}})");
    EXPECT_EQ(config.Rewards.At("gift"), 0);
    EXPECT_EQ(config.Rewards.At("kiss"), 5);
    EXPECT_EQ(config.OptionsCosts.At("odd"), 0);
    EXPECT_EQ(config.Clothes.At("coat"), 0);
    EXPECT_EQ(config.Heads.At("bob"), 0);
    BookMediaEntity photo;
    BookMediaParser::Parse(photo, JsonNode::Parse(R"({"price": -15, "path": "photos/pier"})"));
    EXPECT_EQ(photo.Price, 0);
}

TEST_F(ChapterConfigTest, AnItemIsOfferedOnlyAfterItsPart) {
    ReadBook(R"({"real_chapter_index": {"10": 1}, "min_level_availability_outfits_mapping": {"earlier": "2_3",
                 "same": "2_4", "last_chapter": "1_9", "next": "3_1", "renumbered": "10_7", "broken": "1_x", "short": "1"}})");
    EXPECT_THAT(config.GetOutfitsForPart("my_book_2_4"), ElementsAre("earlier", "last_chapter", "renumbered"));
    EXPECT_THAT(config.GetOutfitsForPart("my_book_10_8"), ElementsAre("renumbered"));
    EXPECT_THROW(config.GetOutfitsForPart("prologue_4"), FormatError);
}

} // namespace
} // namespace Fablekit
