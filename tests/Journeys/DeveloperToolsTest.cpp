#include "Core/BookManagement/BookManager.h"
#include "Platform/Runtime/Scenes.h"
#include "Platform/Storage/Files.h"
#include "Support/AppTest.h"
#include "VemraSDK/Development/DialogTextChecker.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

using namespace testing;

class DeveloperTools : public AppTest {
protected:
    DeveloperTools() { options.DeveloperTools = true; }

    void Use(const std::string& button) {
        Tap("dev_open");
        Tap(button);
        driver.Wait(1);
    }
};

/// Text assets held in memory.
struct Texts : AssetStore {
    const std::string& Id() const override { return names.front(); }
    const std::vector<std::string>& Entries() const override { return names; }
    std::string Read(const std::string& entry) const override { return entry == names.front() ? scenario : table; }

    std::vector<std::string> names{"scenario.json", "table.json"};
    std::string scenario;
    std::string table;
};

TEST_F(DeveloperTools, AreAbsentWithoutTheOption) {
    options.DeveloperTools = false;
    LaunchToLibrary();
    EXPECT_FALSE(driver.Find("dev_open"));
}

TEST_F(DeveloperTools, JumpToAFilteredPartCompleteTheChapterAndUseTheServer) {
    LaunchToStory();
    Tap("dev_open");
    Tap("dev_filter");
    driver.Type("_1_1");
    Tap("dev_parts");
    EXPECT_FALSE(Shows("lighthouse_part_1_2"));
    Tap("lighthouse_part_1_10");
    Tap("dev_jump");
    EXPECT_EQ(BookManager::Instance()->SavedDataForBook()->LastPartId, "lighthouse_part_1_10");

    const int before = PlayerManager::Instance()->Player()->Crystals;
    Use("dev_add_resources");
    EXPECT_GT(PlayerManager::Instance()->Player()->Crystals, before);
    Use("dev_complete_chapter");
    reader.Await(StoryReader::ControlShows("chapter_continue"));
    Use("dev_clear_server");
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_TRUE(server.Player().IsNull());
}

TEST_F(DeveloperTools, ReportOnlyTheTextsThatDoNotFitTheirKindOfBox) {
    LaunchToStory();
    const auto texts = std::make_shared<Texts>();
    const std::string lines = R"(one\ntwo\nthree)";
    texts->scenario =
        R"({"p_1_1": [{"task": "hero_dialog_chose", "emotion": "sad", "text": "text_asked"}, {"task": "?"},
                      {"task": "8", "emotion": "sad", "text": "text_said"}]})";
    texts->table = Format(R"({"text_said": "{0}", "text_asked": "{0}", "hero_name": "{0}", "other": "{0}"})", lines);
    const auto checker = Scenes::Find<DialogTextChecker>();
    checker->SetFiles(FindAsset<TextAsset>(texts, "table"), {FindAsset<TextAsset>(texts, "scenario"), {}});
    checker->CheckLocalization();
    EXPECT_EQ(Files::Read(temp / "data/_result.json"),
              "Name or misc: other. Not visible characters: 9\nChoice: text_asked. Not visible characters: 5\n");
}

} // namespace
} // namespace Fablekit
