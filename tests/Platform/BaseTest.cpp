/*
 * Checks the platform's base and storage code against exact results: JSON, text, dates, events,
 * preferences and the ordered map. The tests hand nothing to each other, but two things outlive a
 * test. Preferences is one store for the whole process, so its tests first open it on a path in
 * their own temporary folder, and opening that path again stands for a restart. The time zone that
 * the date test sets stays set as well.
 */
#include "Platform/Base/DateTime.h"
#include "Platform/Base/Event.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Base/KeyHash.h"
#include "Platform/Base/Math.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Support/CollidingKeys.h"
#include "Support/RuntimeTest.h"

#include <cstring>
#include <fstream>
#include <set>

namespace Fablekit {
namespace {

using namespace testing;

// Numbers are cut towards zero and held within int, so 12.9 gives 12, -3.5 gives -3 and 1e12 gives
// 2147483647. Numeric text converts too, spaces and plus sign included. An int of 0 does not imply
// false: true and [1] both give 0 as an int and true as a bool.
TEST(Json, ReadsEveryKindOfValueForgivingly) {
    struct Case {
        const char* json;
        int asInt;
        bool asBool;
        const char* value;
    };
    for (const Case& row : std::vector<Case>{{"12.9", 12, true, "12.9"},
                                             {"-3.5", -3, true, "-3.5"},
                                             {"0", 0, false, "0"},
                                             {"1e12", 2147483647, true, "1000000000000"},
                                             {R"(" +12 ")", 12, true, " +12 "},
                                             {R"("FALSE")", 0, false, "FALSE"},
                                             {"true", 0, true, "True"},
                                             {"null", 0, false, "null"},
                                             {"[1]", 0, true, ""}}) {
        const JsonNode node = JsonNode::Parse(row.json);
        EXPECT_EQ(std::tuple(node.AsInt(), node.AsBool(), node.Value()), std::tuple(row.asInt, row.asBool, row.value))
            << row.json;
    }
    // A lookup that finds nothing gives a node that can be looked into again, so the whole chain
    // ends in empty text.
    EXPECT_EQ(JsonNode::Parse("{}")["a"]["b"][3].Value(), "");
    // Near this value a double moves in steps of 128, so the last digit survives only if the text
    // is read as an integer.
    EXPECT_EQ(JsonNode("638501440650000001").AsInt64(), 638501440650000001);
}

TEST(Json, KeepsTheOrderOfKeysThroughARoundTrip) {
    const std::string text = R"({"z":1,"a":[true,null,"é\n"],"m":{}})";
    // The keys are not in alphabetical order, so a container that sorts them would change the
    // text.
    EXPECT_EQ(JsonNode::Parse(JsonNode::Parse(text).ToFormattedString()).ToString(), text);
    EXPECT_TRUE(JsonNode::Parse(R"({"a":1,"a":2})").HasRepeatedKeys());
}

TEST(Json, RefusesBadTextWithoutCrashing) {
    // The last two are a byte that is not UTF-8 and a million open brackets, which would exhaust
    // the stack of a parser that calls itself for each bracket without a bound.
    for (const std::string& text : std::vector<std::string>{"", "{", "[1] x", "\"\xff\"", std::string(1'000'000, '[')})
        EXPECT_THROW(JsonNode::Parse(text), FormatError);
    // The length is passed because the text holds zero bytes, and a string made from the bare
    // literal would end at the first.
    EXPECT_EQ(JsonNode::ParseLeading(std::string("[1]\x05\0\0", 6)).Count(), 1);
}

TEST(Strings, CountCharactersAndFillWhatTheyCan) {
    // Each of these letters takes two bytes in UTF-8, so a count of bytes would give 12 for the
    // word and cut its second letter in half.
    EXPECT_EQ(Strings::Left("Привет", 3), "При");
    EXPECT_EQ(Strings::Length("Привет"), 6);
    // A placeholder without an argument, an unknown one and a lone brace stay as they are, while
    // doubled braces become single ones.
    EXPECT_EQ(Format("{1} {0:N} {2} {x} {{0}} {", 0.5, "a"), "a 0.5 {2} {x} {0} {");
    EXPECT_EQ(Color::ParseHtml("#F000"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(Color::ParseHtml("#ff000000"), (Color{1, 0, 0, 0}));
}

TEST(DateTime, ReadsIsoTextsAndMovesOffsetsToLocalTime) {
    // POSIX counts offsets westwards, so -3 means three hours ahead of UTC.
    setenv("TZ", "XXX-3", 1);
    tzset();
    EXPECT_EQ(DateTime::Parse("2024-05-01 13:07:45")->ToSortableString(), "2024-05-01T13:07:45");
    // 13:07:45 at +01:00 is 12:07:45 UTC, which is 15:07:45 in the zone set above. The text
    // without an offset is taken as local already.
    EXPECT_EQ(DateTime::Parse("2024-05-01T13:07:45.1234567+01:00")->ToSortableString(), "2024-05-01T15:07:45");
    EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:30")->Ticks(), 30 * TimeSpan::TicksPerSecond);
    EXPECT_FALSE(DateTime::Parse("null") || DateTime::Parse(""));
}

TEST(Event, SkipsAListenerThatLeftWhileItWasRaised) {
    Event<> event;
    int first = 0;
    int second = 0;
    // The first listener removes itself and the second in the middle of the first raise, so the
    // second must be skipped in that same round, and the next raise finds nobody.
    event.Subscribe(&first, [&] { ++first, event.Unsubscribe(&first), event.Unsubscribe(&second); });
    event.Subscribe(&second, [&] { ++second; });
    event();
    event();
    EXPECT_EQ(std::pair(first, second), std::pair(1, 0));
}

TEST(Preferences, OutliveTheRunAndSetAnUnreadableFileAside) {
    const TempFolder temp;
    Preferences::Open(temp / "p");
    Preferences::SetInt("a", 7);
    // The float must come back bit for bit, so it has to be stored with enough digits.
    Preferences::SetFloat("f", 6.385e17f);
    Preferences::Open(temp / "p");
    EXPECT_EQ(Preferences::GetInt("a"), 7);
    EXPECT_EQ(Preferences::GetFloat("f"), 6.385e17f);
    EXPECT_EQ(Preferences::GetString("a", "none"), "none");

    // The new value must not overwrite the broken text, which is kept under another name for
    // recovery.
    Files::Write(temp / "p", "{broken");
    Preferences::Open(temp / "p");
    Preferences::SetInt("b", 1);
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Files::Read(temp / "p.unreadable-1"), "{broken");
}

/// What this process has handed to the system to write, from /proc.
uint64_t BytesWritten() {
    std::ifstream io("/proc/self/io");
    std::string field;
    uint64_t bytes = 0;
    // A line looks like "wchar: 123", so each pass takes a name with its colon and then its
    // number.
    while (io >> field >> bytes)
        if (field == "wchar:")
            return bytes;
    throw std::runtime_error("/proc/self/io has no wchar");
}

TEST(Preferences, SetAsideAFileFarLargerThanTheAppMakesAndWriteABurstOnce) {
    const TempFolder temp;
    const std::string path = temp / "p";
    const JsonNode huge = JsonObject({{"string", std::string(5 << 20, 'a')}});
    Files::Write(path, JsonObject({{"name", huge}}).ToString());
    Preferences::Open(path);
    EXPECT_FALSE(Preferences::HasKey("name"));
    EXPECT_TRUE(Files::FileExists(temp / "p.unreadable-1"));

    Preferences::SetString("save", std::string(1 << 20, 'b'));
    const uint64_t before = BytesWritten();
    // The file now holds a text of 1 MiB, so a write for each step would come to some 100 MiB. The
    // limit of 2 MiB leaves room for one. Save comes before the count is read, so that a postponed
    // write is included.
    for (int step = 1; step <= 100; ++step)
        Preferences::SetInt("step", step);
    Preferences::Save();
    EXPECT_LT(BytesWritten() - before, 2u << 20);
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("step"), 100);
}

// What a reply costs to read must not depend on which keys a server chose: keys that share one slot of the
// standard hash, whose seed is fixed, must land apart in the index. The benchmark times both kinds of keys.
TEST(OrderedMap, IndexesKeysThatShareAStandardHashApart) {
    constexpr size_t Count = 10'000;
    const std::vector<std::string> colliding = KeysOfOneStdHash(Count);
    std::set<uint64_t> hashes;
    std::set<unsigned> indexed;
    for (const std::string& key : colliding) {
        // Stops the test if the keys do not collide, since the checks below would then prove
        // nothing.
        ASSERT_EQ(std::hash<std::string>()(key), std::hash<std::string>()(colliding.front()));
        hashes.insert(KeyHash::Of(key));
        indexed.insert(OrderedMap<int>::HashOf(key));
    }
    EXPECT_EQ(hashes.size(), Count);
    // The index keeps 32 bits of the hash, in which a few of so many keys may meet by chance.
    EXPECT_GT(indexed.size(), Count - Count / 100);

    const JsonNode object = JsonNode::Parse(ObjectOfKeys(colliding));
    ASSERT_EQ(object.Count(), static_cast<int>(Count));
    for (size_t at = 0; at < Count; at += 997)
        EXPECT_TRUE(object.HasKey(colliding[at]));
}

TEST(OrderedMap, FindsItsKeysAsItGrowsAndShrinks) {
    constexpr int Count = 100;
    OrderedMap<int> map;
    for (int key = 0; key < Count; ++key) {
        ASSERT_TRUE(map.TryAdd(std::to_string(key), key));
        // Half the key is already in the map, so the add must fail and leave the value alone. The
        // -1 would show in At below.
        ASSERT_FALSE(map.TryAdd(std::to_string(key / 2), -1));
    }
    for (int key = 0; key < Count; ++key) {
        ASSERT_EQ(map.At(std::to_string(key)), key);
        // Keys leave from the front, so the last one moves up by one each round: from 99 at the
        // start to 0 when it alone is left.
        ASSERT_EQ(map.IndexOf(std::to_string(Count - 1)), Count - 1 - key);
        ASSERT_TRUE(map.Remove(std::to_string(key)));
        ASSERT_FALSE(map.Contains(std::to_string(key)));
    }
}

} // namespace
} // namespace Fablekit
