/*
 * Checks that an IdList answers lookups by its current contents after adding, erasing, trimming
 * and clearing, with one list carried through the steps in order.
 */
#include "VemraSDK/Player/Entities/IdList.h"

#include <gmock/gmock.h>

namespace Fablekit {
namespace {

IdList Numbered(int count, const std::string& prefix = "option_") {
    IdList ids;
    for (int number = 0; number < count; ++number)
        ids.push_back(prefix + std::to_string(number));
    return ids;
}

TEST(IdList, FindsItsIdsThroughEveryChange) {
    IdList ids = Numbered(40);
    EXPECT_TRUE(ids.Contains("option_39"));
    EXPECT_FALSE(ids.TryAdd("option_7"));
    ids.push_back("late");
    EXPECT_TRUE(ids.Contains("late"));
    ids.EraseIf([](const std::string& id) { return id.ends_with('7'); });
    EXPECT_FALSE(ids.Contains("option_27"));
    EXPECT_TRUE(ids.TryAdd("option_27"));
    // The first 20 survivors run from option_0 to option_21, since 7 and 17 are gone, so "late"
    // and the re-added option_27 fall behind the cut.
    ids.KeepFirst(20);
    EXPECT_FALSE(ids.Contains("late") || ids.Contains("option_27"));
    EXPECT_TRUE(ids.Contains("option_19"));
    ids.clear();
    EXPECT_FALSE(ids.Contains("option_1"));
}

} // namespace
} // namespace Fablekit
