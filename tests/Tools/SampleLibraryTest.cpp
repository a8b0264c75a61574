/*
 * Holds the built sample content to what the app can read: the words its scenarios use, the
 * pairing of its Russian and English texts, and the timing of its audio messages. The fixture
 * reads the catalogue, and the tests follow the names in it to the bundles and assets they check.
 * Keys and values are gathered into sets, so order and repetition do not affect a comparison.
 */
#include "Core/Tasks/TaskType.h"
#include "Platform/Assets/AssetBundle.h"
#include "Platform/Base/JsonNode.h"
#include "Support/ChildProcess.h"
#include "Support/RuntimeTest.h"
#include "VemraSDK/Character/EmotionType.h"

#include <set>

namespace Fablekit {
namespace {

using Names = std::set<std::string>;

// The bundle comes from the build folder, so the content must be packed before these tests run.
JsonNode Load(const std::string& bundle, const std::string& asset) {
    const AssetBundle opened = AssetBundle::Open(BuildFolder() + "/content/android/" + bundle);
    return JsonNode::Parse(opened.LoadAsset<TextAsset>(asset).Text());
}

Names KeysOf(const JsonNode& object) {
    Names keys;
    for (const auto& [key, value] : object.Members())
        keys.insert(key);
    return keys;
}

/// Every value of this key, at any depth.
Names ValuesOf(const std::string& key, const JsonNode& node) {
    Names values;
    // A match does not end the search: a node that has the key is still searched below, so nested
    // uses are found too.
    if (node.HasKey(key))
        values.insert(node[key].Value());
    for (const JsonNode& child : node.Children())
        values.merge(ValuesOf(key, child));
    return values;
}

/// What the packer cannot know, because it takes the app's vocabulary or is a promise of the sample alone.
class SampleLibraryTest : public RuntimeTest {
protected:
    // GoogleTest makes a new fixture for each test, so each one reads the catalogue afresh.
    const JsonNode catalogue = Load("stories_list", "stories_list");
};

TEST_F(SampleLibraryTest, ScenariosSpeakTheAppsWordsAndTheStarterBookUsesEveryTask) {
    Names starterTasks;
    for (const auto& [book, entry] : catalogue.Members()) {
        for (const auto& [chapter, info] : entry["chapters"].Members()) {
            SCOPED_TRACE(chapter);
            const JsonNode scenario = Load(book, info["scenario"].Value());
            for (const std::string& task : ValuesOf("task", scenario))
                EXPECT_TRUE(ParseEnum<TaskType>(task)) << task;
            for (const std::string& emotion : ValuesOf("emotion", scenario))
                EXPECT_TRUE(ParseEnum<EmotionType>(emotion)) << emotion;
            // In a chapter named "one", the answer "one_left" passes and "two_left" fails.
            for (const std::string& answer : ValuesOf("chose_id", scenario))
                EXPECT_THAT(answer, testing::StartsWith(chapter + "_"));

            // The top-level keys of a scenario are its nodes. The first is entered without a goto,
            // so it is added by hand. Equality then catches both a goto to a node that does not
            // exist and a node that no goto names.
            Names reached = ValuesOf("goto", scenario);
            reached.insert(scenario.Members().begin()->first);
            EXPECT_EQ(reached, KeysOf(scenario));
            if (book == "lighthouse")
                starterTasks.merge(ValuesOf("task", scenario));
        }
    }
    // A task kind added to the app fails here until the starter book uses it.
    for (const auto& kind : NameTable(TaskType{}))
        EXPECT_THAT(starterTasks, testing::Contains(kind.name));
}

TEST_F(SampleLibraryTest, EveryTextIsInBothLanguages) {
    const auto compare = [](const std::string& bundle, const std::string& table) {
        EXPECT_THAT(KeysOf(Load(bundle, table + "_ru")), testing::ContainerEq(KeysOf(Load(bundle, table + "_en"))))
            << bundle << "/" << table;
    };
    compare("localization", "ui_localization");
    compare("localization", "library_localization");
    for (const std::string& book : KeysOf(catalogue))
        compare(book, "localization");
}

TEST_F(SampleLibraryTest, AudioMessagesAreBuiltInAndTheirSubtitlesFitTheVoice) {
    const auto builtIn = [](const std::string& path) {
        return JsonNode::Parse(BuiltInResources::Load<TextAsset>(path).Text());
    };
    const JsonNode messages = catalogue["lighthouse"]["audio_messages"];
    // Without this check an empty list would pass, as the loop below would have nothing to look
    // at.
    ASSERT_GE(messages.Count(), 2);
    for (const std::string& path : ValuesOf("path", messages)) {
        SCOPED_TRACE(path);
        const JsonNode info = builtIn(path + "/info");
        EXPECT_TRUE(Load("localization", "ui_localization_en").HasKey(info["character_key"].Value()));
        const float length = BuiltInResources::Load<AudioClip>(info["clip"].Value()).Length();
        // The keys of the subtitles are their start times. The comparison is strict: with a clip
        // of length 12.5, a subtitle that starts at 12.5 fails.
        for (const char* language : {"/en", "/ru"})
            for (const std::string& start : KeysOf(builtIn(path + language)["subtitles"]))
                EXPECT_LT(std::stof(start), length);
    }
}

} // namespace
} // namespace Fablekit
