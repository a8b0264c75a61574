#include "Platform/Base/DateTime.h"
#include "Platform/Base/Event.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Math.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Support/Cost.h"
#include "Support/RuntimeTest.h"

#include <cstring>
#include <fstream>

namespace Fablekit {
namespace {

using namespace testing;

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
    EXPECT_EQ(JsonNode::Parse("{}")["a"]["b"][3].Value(), "");
    EXPECT_EQ(JsonNode("638501440650000001").AsInt64(), 638501440650000001);
}

TEST(Json, KeepsTheOrderOfKeysThroughARoundTrip) {
    const std::string text = R"({"z":1,"a":[true,null,"é\n"],"m":{}})";
    EXPECT_EQ(JsonNode::Parse(JsonNode::Parse(text).ToFormattedString()).ToString(), text);
    EXPECT_TRUE(JsonNode::Parse(R"({"a":1,"a":2})").HasRepeatedKeys());
}

TEST(Json, RefusesBadTextWithoutCrashing) {
    for (const std::string& text : std::vector<std::string>{"", "{", "[1] x", "\"\xff\"", std::string(1'000'000, '[')})
        EXPECT_THROW(JsonNode::Parse(text), FormatError);
    EXPECT_EQ(JsonNode::ParseLeading(std::string("[1]\x05\0\0", 6)).Count(), 1);
}

TEST(Strings, CountCharactersAndFillWhatTheyCan) {
    EXPECT_EQ(Strings::Left("Привет", 3), "При");
    EXPECT_EQ(Strings::Length("Привет"), 6);
    EXPECT_EQ(Format("{1} {0:N} {2} {x} {{0}} {", 0.5, "a"), "a 0.5 {2} {x} {0} {");
    EXPECT_EQ(Color::ParseHtml("#F000"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(Color::ParseHtml("#ff000000"), (Color{1, 0, 0, 0}));
}

TEST(DateTime, ReadsIsoTextsAndMovesOffsetsToLocalTime) {
    setenv("TZ", "XXX-3", 1);
    tzset();
    EXPECT_EQ(DateTime::Parse("2024-05-01 13:07:45")->ToSortableString(), "2024-05-01T13:07:45");
    EXPECT_EQ(DateTime::Parse("2024-05-01T13:07:45.1234567+01:00")->ToSortableString(), "2024-05-01T15:07:45");
    EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:30")->Ticks(), 30 * TimeSpan::TicksPerSecond);
    EXPECT_FALSE(DateTime::Parse("null") || DateTime::Parse(""));
}

TEST(Event, SkipsAListenerThatLeftWhileItWasRaised) {
    Event<> event;
    int first = 0;
    int second = 0;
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
    Preferences::SetFloat("f", 6.385e17f);
    Preferences::Open(temp / "p");
    EXPECT_EQ(Preferences::GetInt("a"), 7);
    EXPECT_EQ(Preferences::GetFloat("f"), 6.385e17f);
    EXPECT_EQ(Preferences::GetString("a", "none"), "none");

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
    for (int step = 1; step <= 100; ++step)
        Preferences::SetInt("step", step);
    Preferences::Save();
    EXPECT_LT(BytesWritten() - before, 2u << 20);
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("step"), 100);
}

/// Keys of 16 bytes that all have one `std::hash`. Its step for each word of 8 bytes can be undone, so for any first
/// word there is a second that brings the state back to the same value; a few in a few hundred are plain ASCII.
std::vector<std::string> KeysOfOneStdHash(size_t count) {
    constexpr uint64_t Mul = 0xc6a4a7935bd1e995ULL;
    constexpr uint64_t Seed = 0xc70f6907ULL;
    uint64_t inverse = Mul;
    for (int step = 0; step < 5; ++step)
        inverse *= 2 - Mul * inverse;
    const auto shiftMix = [](uint64_t v) { return v ^ (v >> 47); };
    const uint64_t start = Seed ^ (16 * Mul);
    std::vector<std::string> keys;
    for (uint64_t counter = 0; keys.size() < count; ++counter) {
        std::string key(16, 'a');
        for (int at = 0; at < 8; ++at)
            key[at] = static_cast<char>('a' + (counter >> (3 * at) & 7));
        uint64_t first = 0;
        std::memcpy(&first, key.data(), 8);
        const uint64_t state = (start ^ (shiftMix(first * Mul) * Mul)) * Mul;
        const uint64_t second = shiftMix(state * inverse) * inverse;
        std::memcpy(key.data() + 8, &second, 8);
        if (std::ranges::all_of(key, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            keys.push_back(key);
    }
    return keys;
}

std::string ObjectOfKeys(const std::vector<std::string>& keys) {
    std::string text = "{";
    for (const std::string& key : keys) {
        text += text.size() > 1 ? ",\"" : "\"";
        for (const char c : key)
            if (c < 0x20 || c == '"' || c == '\\')
                text += "\\u00" + std::string{"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
            else
                text += c;
        text += "\":0";
    }
    return text + "}";
}

double CpuSecondsToParse(const std::string& text) {
    return CpuSeconds([&] { EXPECT_TRUE(JsonNode::Parse(text).IsObject()); });
}

// What a reply costs to read must not depend on which keys a server chose. The measure is of the processor's time,
// against the same number of ordinary keys of the same length, and the margin is wide: keys that collide in the
// index cost hundreds of times more.
TEST(OrderedMap, ReadsKeysChosenToCollideAsFastAsOrdinaryOnes) {
    constexpr size_t Count = 10'000;
    const std::vector<std::string> colliding = KeysOfOneStdHash(Count);
    for (const std::string& key : colliding)
        ASSERT_EQ(std::hash<std::string>()(key), std::hash<std::string>()(colliding.front()));
    std::vector<std::string> ordinary;
    for (size_t number = 0; number < Count; ++number)
        ordinary.push_back(std::string(16 - std::to_string(number).size(), '0') + std::to_string(number));
    const double ordinarySeconds = CpuSecondsToParse(ObjectOfKeys(ordinary));
    const double collidingSeconds = CpuSecondsToParse(ObjectOfKeys(colliding));
    EXPECT_LT(collidingSeconds, 4 * ordinarySeconds + 0.05) << ordinarySeconds << " s for ordinary keys";
}

TEST(OrderedMap, FindsItsKeysAsItGrowsAndShrinks) {
    constexpr int Count = 100;
    OrderedMap<int> map;
    for (int key = 0; key < Count; ++key) {
        ASSERT_TRUE(map.TryAdd(std::to_string(key), key));
        ASSERT_FALSE(map.TryAdd(std::to_string(key / 2), -1));
    }
    for (int key = 0; key < Count; ++key) {
        ASSERT_EQ(map.At(std::to_string(key)), key);
        ASSERT_EQ(map.IndexOf(std::to_string(Count - 1)), Count - 1 - key);
        ASSERT_TRUE(map.Remove(std::to_string(key)));
        ASSERT_FALSE(map.Contains(std::to_string(key)));
    }
}

} // namespace
} // namespace Fablekit
