#include "VemraSDK/Player/Entities/IdList.h"
#include "Support/Cost.h"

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
    ids.KeepFirst(20);
    EXPECT_FALSE(ids.Contains("late") || ids.Contains("option_27"));
    EXPECT_TRUE(ids.Contains("option_19"));
    ids.clear();
    EXPECT_FALSE(ids.Contains("option_1"));
}

// A save's answers against a check's long list of required ids: each lookup must cost the same however long the
// save. The margin is wide, as a search of the whole list costs thousands of times more.
TEST(IdList, LooksUpALongListAsFastAsAShortOne) {
    constexpr int Count = 20'000;
    const IdList required = Numbered(Count);
    const auto lookUpAll = [&](const IdList& used) {
        return CpuSeconds([&] {
            for (const std::string& id : required)
                used.Contains(id);
        });
    };
    const double shortSeconds = lookUpAll(Numbered(10));
    const double longSeconds = lookUpAll(Numbered(Count, "answer_"));
    EXPECT_LT(longSeconds, 4 * shortSeconds + 0.05) << shortSeconds << " s against a short list";
}

} // namespace
} // namespace Fablekit
