/*
 * Parses two configuration texts into one `GameConfig` and checks what stays in it. Entries of a
 * section are taken in order up to the first one the parser rejects, and a later parse replaces
 * the bundles of the earlier one.
 */
#include "VemraSDK/Configuration/ConfigParser.h"

#include "Platform/Base/JsonNode.h"
#include "VemraSDK/Slots/SlotTypes.h"

#include <gmock/gmock.h>

namespace Fablekit {
namespace {

using namespace testing;

TEST(ConfigParser, KeepsWhatCameBeforeTheFirstBadEntryOfEachSection) {
    GameConfig config;
    ConfigParser::Parse(config, JsonNode::Parse(R"({
        "languages": {
            "ru": {"default_book": "b", "available_books": ["b", "a"], "finished_books": ["a", "x"],
                   "library_second_shelf": ["a", "a"]},
            "de": {"available_books": ["a", "a"]},
            "en": {}},
        "shop_bundles": [{"id": "small", "price": 3, "reward_type": "crystals"}, {"reward_type": "Crystals"},
                         {"reward_type": "keys"}]})"));

    // The book list of `de` names "a" twice, which ends the languages there, so `en` after it is
    // absent too.
    ASSERT_THAT(config.AvailableLanguages.Keys(), ElementsAre("ru"));
    const LocalizationConfig& russian = config.AvailableLanguages.At("ru");
    EXPECT_EQ(russian.StarterBook, "b");
    EXPECT_THAT(russian.AvailableBooks.Keys(), ElementsAre("b", "a"));
    EXPECT_TRUE(russian.AvailableBooks.At("a").isFinished);
    EXPECT_FALSE(russian.AvailableBooks.At("b").isFinished);
    EXPECT_THAT(russian.SecondShelf, ElementsAre("a", "a"));
    // "Crystals" differs from `crystals` by case and is rejected, so the `keys` bundle behind it
    // is dropped as well.
    ASSERT_THAT(config.ShopBundles, SizeIs(1));
    EXPECT_EQ(config.ShopBundles[0].RewardType, CurrencyType::crystals);

    ConfigParser::Parse(config, JsonNode::Parse(R"({"shop_bundles": [{"reward_type": "5"}]})"));
    EXPECT_THAT(config.ShopBundles, IsEmpty()) << "a number is no currency's name";
}

} // namespace

} // namespace Fablekit
