// What the servers send, spoilt at random. For a longer run: FABLEKIT_SEED (the first) and FABLEKIT_RUNS (seeds a
// test).

#include "Platform/Base/Crypto.h"
#include "Platform/Storage/Files.h"
#include "Support/ChildProcess.h"
#include "Support/RandomReader.h"

#include <zip.h>

namespace Fablekit {
namespace {

constexpr int RandomSteps = 60;

// Lists a value before the values inside it and leaves out the root. For {"a": [1, 2], "b": 3} the
// order is [1, 2], 1, 2, 3. `Replaced` counts in the same order, so a change to one walk needs the
// same change in the other.
void CollectValues(const JsonNode& node, std::vector<JsonNode>& values) {
    for (const JsonNode& child : node.Children()) {
        values.push_back(child);
        CollectValues(child, values);
    }
}

/// A copy in which the value at this place, in the order of `CollectValues`, is replaced. A missing one is left out.
JsonNode Replaced(const JsonNode& node, int& place, const JsonNode& replacement) {
    if (!node.IsObject() && !node.IsArray())
        return node;
    JsonNode copy = node.IsObject() ? JsonNode(JsonObject()) : JsonNode(JsonArray());
    // The recursion shares one counter, which drops by one at each value visited; the value met at
    // 0 is swapped. With place 2 in {"a": [1, 2], "b": 3}, the array is met at 2, the 1 at 1 and
    // the 2 at 0, so the 2 is replaced. The counter is negative from then on, so nothing else
    // matches.
    const auto take = [&](const JsonNode& child) {
        return place-- == 0 ? replacement : Replaced(child, place, replacement);
    };
    for (const auto& [key, member] : node.Members())
        if (const JsonNode value = take(member); !value.IsMissing())
            copy.Set(key, value);
    for (const JsonNode& element : node.Elements())
        if (const JsonNode value = take(element); !value.IsMissing())
            copy.Add(value);
    return copy;
}

/// A few values go, become odd, or become another of the document's values.
JsonNode Mutated(Sitting& app, JsonNode document) {
    // The default node stands twice in the list, which gives it two chances in thirteen.
    // 2147483647 is the largest signed 32-bit number, and 1e30 fits no 64-bit integer.
    const std::vector<JsonNode> oddities{{}, {},         nullptr, "",   "?",         "../x",      0,
                                         -1, 2147483647, 1e30,    true, JsonArray(), JsonObject()};
    // From one to eight changes. The values are collected afresh each time, because the last
    // replacement may have added or removed some. A document with nothing left in it ends the
    // loop, as there is no place to roll.
    for (int changes = 1 + app.Roll(8); changes > 0; --changes) {
        std::vector<JsonNode> values;
        CollectValues(document, values);
        if (values.empty())
            break;
        int place = app.Roll(values.size());
        // Two times in three an oddity is taken, otherwise a value from elsewhere in the document,
        // which may be a whole object or array.
        const JsonNode replacement = app.Pick(app.Roll(3) ? oddities : values);
        // This is noted before the replacement is made, because `Replaced` counts `place` down and
        // it no longer points at the value afterwards.
        app.Send(Format("# Value {0}, {1}, becomes {2}", place, Strings::Left(values[place].ToString(), 60),
                        replacement.IsMissing() ? "missing" : Strings::Left(replacement.ToString(), 60)));
        document = Replaced(document, place, replacement);
    }
    return document;
}

/// Cut short, or with a few bytes changed.
std::string Garbled(Sitting& app, std::string bytes) {
    // One time in three the bytes are cut to a length below the full one.
    if (app.Roll(3) == 0)
        return bytes.substr(0, app.Roll(bytes.size()));
    // Each change flips a single bit, so the length stays the same: 0x61 with bit 1 flipped
    // becomes 0x63.
    for (int changes = 1 + app.Roll(20); changes > 0; --changes)
        bytes[app.Roll(bytes.size())] ^= 1 << app.Roll(8);
    return bytes;
}

// Reads the intact file from the build folder and not what the server now serves, so spoiling
// starts from good data each time.
std::string Sample(const std::string& file) { return Files::Read(BuildFolder() + "/content/android/" + file); }

void Serve(Sitting& app, const std::string& file, const std::string& bytes) {
    app.server.Replace("android/" + file, 200, bytes, TestServer::Always);
}

/// With its true hash in the list, so that it gets past the download's check.
void ServeBundle(Sitting& app, const std::string& bundle, const std::string& bytes) {
    // The list is found by hash and not by name: the intact bundle's hash is swapped for the new
    // one. It starts from the intact list on each call, so serving a second bundle this way would
    // put the first one's old hash back.
    Serve(app, bundle, bytes);
    Serve(app, "bundles_list.json",
          Strings::ReplaceAll(Sample("bundles_list.json"), Crypto::Md5Hex(Sample(bundle)), Crypto::Md5Hex(bytes)));
}

void SpoilEntry(Sitting& app, const std::string& bundle, const std::string& entry) {
    app.Send("# Spoilt: " + entry + " of " + bundle);
    // The bundle is edited as a copy on disk, which leaves the built content as it was for later
    // seeds.
    Files::Write(app.NotePath(), Sample(bundle));
    zip_t* zip = zip_open(app.NotePath().c_str(), 0, nullptr);
    zip_stat_t stat;
    // ASSERT_EQ leaves the function with a plain return, so this function has to stay void.
    ASSERT_EQ(zip_stat(zip, entry.c_str(), 0, &stat), 0) << entry;
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen(zip, entry.c_str(), 0);
    zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    // An entry that starts as a JSON object is mutated nine times in ten, so that it still parses
    // and its values reach the code behind the parser. Otherwise, and for pictures and sounds, the
    // raw bytes are garbled.
    bytes =
        bytes.starts_with('{') && app.Roll(10) ? Mutated(app, JsonNode::Parse(bytes)).ToString() : Garbled(app, bytes);
    // The last 0 of zip_source_buffer leaves the buffer with the caller, and libzip reads it only
    // while closing. `bytes` must therefore stay alive and unchanged until zip_close.
    zip_file_replace(zip, stat.index, zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    // The archive is written here, so the file may be read back only after this call.
    zip_close(zip);
    ServeBundle(app, bundle, Files::Read(app.NotePath()));
}

/// The profile has a save in the middle of the chapter, so that there is one to spoil.
void SpoilProfile(Sitting& app) {
    app.server.ChangePlayer(
        R"({"started_books": ["lighthouse"], "last_history_id": "lighthouse", "histories": {"lighthouse": {
        "hero_name": "Robin", "last_chapter_id": "lighthouse_ch1", "last_part_id": "lighthouse_part_1_2", "last_step_id": 1,
        "parent_part_id": "__default", "last_bg_image": "ferry", "last_sound": "harbour_waltz",
        "last_hero_id": "hero_ash", "last_hero_cloth_id": "outfit_sweater", "last_hero_head_id": "hair_loose",
        "used_options": ["lighthouse_ch1_keep"], "completed_chapters": [], "chapter_progress": 0.2}}})");
    // The profile is taken from the server's own reply, so the mutation starts from the shape that
    // the app normally receives.
    const JsonNode profile = JsonNode::Parse(app.server.Ask("/api/user/get-user").Body)["result_entity"]["player"];
    ASSERT_TRUE(profile["histories"].HasKey("lighthouse"));
    // Mutated once, outside the loop, so that both requests answer with the same spoilt profile.
    const JsonObject entity({{"result", 1}, {"player", Mutated(app, profile)}});
    for (const char* path : {"social-auth", "get-user"})
        app.server.Replace(path, 200, JsonObject({{"status", 1}, {"result_entity", entity}}).ToString(),
                           TestServer::Always);
}

// Damages the archive as a whole, where `SpoilEntry` damages one file inside an archive that still
// opens.
void SpoilBundle(Sitting& app) {
    const auto bundle =
        app.Pick<std::string>({"config", "stories_list", "localization", "atlases", "lighthouse", "photos/lighthouse",
                               "actors/maren", "backgrounds/ferry", "girls/iris/icon"});
    app.Send("# Garbled: " + bundle);
    ServeBundle(app, bundle, Garbled(app, Sample(bundle)));
}

// book_config.json is listed twice to make it come up more often than the others.
void SpoilBookFile(Sitting& app) {
    SpoilEntry(app, "lighthouse",
               app.Pick<std::string>({"book_config.json", "book_config.json", "start.json", "character_items.json",
                                      "localization_en.json", "ash.preset", "ash_body.png", "harbour_waltz.ogg"}));
}

struct Target {
    const char* Name;
    // A plain function pointer, which lambdas without captures convert to, so the table can be
    // constexpr.
    void (*Spoil)(Sitting&);
};

constexpr Target Targets[] = {
    {"Profile", SpoilProfile},
    {"Config", [](Sitting& app) { SpoilEntry(app, "config", "config.json"); }},
    {"Catalogue", [](Sitting& app) { SpoilEntry(app, "stories_list", "stories_list.json"); }},
    {"BundleList",
     [](Sitting& app) {
         Serve(app, "bundles_list.json", Mutated(app, JsonNode::Parse(Sample("bundles_list.json"))).ToString());
     }},
    {"Bundle", SpoilBundle},
    {"BookFile", SpoilBookFile},
    {"Scenario", [](Sitting& app) { SpoilEntry(app, "lighthouse", "chapter_1.json"); }},
};

// GoogleTest finds this by its argument's type, and the suite below names its tests with it. A
// name may therefore hold only letters, digits and underscores, and must not occur twice.
void PrintTo(const Target& target, std::ostream* out) { *out << target.Name; }

class MutatedDataTest : public testing::TestWithParam<Target> {};

TEST_P(MutatedDataTest, GivesAMessageOrIsSkipped) {
    ForEachSeed(2, [](int seed) {
        Phone(seed).Run([](Sitting& app) {
            // The girls are set before the spoiling, because `SpoilProfile` reads the profile back
            // from the server. Both come before the launch, so that the first loads already meet
            // the spoilt data.
            app.server.ChangePlayer(R"({"met_girls": ["iris", "maren"]})");
            GetParam().Spoil(app);
            app.Launch();
            const auto isOver = [](const auto& screen) {
                return Sitting::FindWay(screen, {"message_button", "chapter_continue"});
            };
            app.TryPursue(isOver, Sitting::OnwardWith({"read"}, {"lighthouse"}), 120);
            ReadAtRandom(app, RandomSteps);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(, MutatedDataTest, testing::ValuesIn(Targets), testing::PrintToStringParamName());

} // namespace
} // namespace Fablekit
