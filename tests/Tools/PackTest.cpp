#include "Platform/Assets/AssetBundle.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Storage/Files.h"
#include "Support/ChildProcess.h"
#include "Support/RuntimeTest.h"

#include <filesystem>
#include <map>
#include <sys/wait.h>

namespace Fablekit {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Tree = std::map<std::string, std::string>;

std::string Svg(const std::string& shape) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)" + shape + "</svg>";
}

const std::string Opaque = Svg(R"(<rect width="40" height="30" fill="navy"/>)");
const std::string CutOut = Svg(R"(<circle cx="20" cy="15" r="10" fill="red"/>)");

std::string Scenario(const std::string& task) { return R"({"tale_1_1": [)" + task + "]}"; }

Tree SmallLibrary() {
    Tree tree{
        {"config.json", "{}"},
        {"stories_list.json", R"({"tale": {
            "chapters": {"tale_ch1": {"scenario": "any/one", "config": "start", "book_config": "book",
                                      "available_localizations": ["en"]}},
            "photos": {"Portrait": {"price": 1}}, "girls_icons": {"ann": "girls/ann"}}})"},
        {"localization/ui_localization_en.json", "{}"},
        {"books/tale/texts/localization_en.json", R"({"hello": "Hello", "ann": "Ann"})"},
        {"books/tale/one.json", Scenario(R"({"task": "narrator_dialog", "text": "hello"})")},
        {"books/tale/start.json", "{}"},
        {"books/tale/character_items.json", "{}"},
        {"books/tale/book.json", R"({"backgrounds": {"sea": "Places/Sea"},
                                     "actors": {"ann": {"name": "ann", "character_preset": "actors/ann"}}})"},
        {"books/tale/outfits.atlas/coat.svg", CutOut},
        {"actors/ann/ann.preset", R"({"emotions": [{"emotion": "neutral", "image": "calm"}]})"},
        {"actors/ann/calm.svg", CutOut},
        {"Places/Sea.svg", Opaque},
        {"girls/ann.svg", CutOut},
        {"photos/tale/Portrait.svg", Opaque},
    };
    for (const std::string kind : {"banner", "banner_chapter", "info_icon", "info_icon_chapter", "preloader"})
        tree["covers/tale/tale_" + kind + ".svg"] = Opaque;
    return tree;
}

std::vector<std::string> NamesOf(const JsonNode& entries) {
    std::vector<std::string> names;
    for (const JsonNode& entry : entries.Elements())
        names.push_back(entry["bundle"].Value());
    return names;
}

class PackTest : public RuntimeTest {
protected:
    /// Answers the exit status. What the packer said is left in `message`.
    int Pack(const Tree& sources, const std::string& output = "out", const std::string& environment = "") {
        fs::remove_all(temp / "source");
        for (const auto& [name, bytes] : sources) {
            const fs::path file = temp / ("source/" + name);
            fs::create_directories(file.parent_path());
            Files::Write(file, bytes);
        }
        const std::string command = environment + " '" + BuildFolder() + "/bin/fablekit-pack' '" + temp / "source" +
                                    "' '" + temp / output + "' 2>'" + temp / "message" + "'";
        const int status = std::system(command.c_str());
        message = Files::Read(temp / "message");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// The hash of every file that was written.
    Tree Output(const std::string& output = "out") const {
        Tree tree;
        for (const auto& file : fs::recursive_directory_iterator(temp / output))
            if (file.is_regular_file())
                tree[file.path().lexically_relative(temp / output)] = Crypto::Md5Hex(Files::Read(file.path()));
        return tree;
    }

    JsonNode Json(const std::string& name) const { return JsonNode::Parse(Files::Read(temp / ("out/" + name))); }
    AssetBundle Open(const std::string& name) const { return AssetBundle::Open(temp / ("out/android/" + name)); }

    std::string message;
};

TEST_F(PackTest, ListsBundlesThatTheAppCanOpen) {
    ASSERT_EQ(Pack(SmallLibrary()), 0) << message;

    const JsonNode list = Json("ios/bundles_list.json");
    const JsonNode chapter = list["books"]["tale"]["chapters"].Elements().at(0);
    EXPECT_EQ(chapter["chapter_id"].Value(), "tale_ch1");
    EXPECT_THAT(NamesOf(chapter["bundles"]), ElementsAre("tale", "places/sea", "actors/ann"));
    EXPECT_THAT(NamesOf(list["atlases"]), ElementsAre("atlases", "girls/ann"));
    EXPECT_THAT(NamesOf(list["photos"]), ElementsAre("photos/tale"));
    for (const JsonNode& entry : chapter["bundles"].Elements())
        EXPECT_EQ(entry["hash"].Value(), Output().at("android/" + entry["bundle"].Value()));

    const Sprite sea = Open("places/sea").LoadAllAssets<Sprite>().at(0);
    EXPECT_EQ(sea.Entry(), "sea.jpg");
    EXPECT_EQ(sea.Size(), (Vector2{40, 30}));
    EXPECT_EQ(Open("actors/ann").LoadAsset<PresetAsset>("ann").GetSprite("calm").Entry(), "calm.png");
    EXPECT_TRUE(Open("tale").LoadAsset<SpriteAtlas>("outfits").GetSprite("coat"));
    EXPECT_TRUE(Open("tale").LoadAsset<TextAsset>("localization_en"));
    EXPECT_TRUE(Open("photos/tale").LoadAsset<SpriteAtlas>("tale").GetSprite("portrait"));
    EXPECT_EQ(Open("photos/tale").LoadAsset<TextAsset>("tale").Text(), R"({"tale":["Portrait"]})");
    EXPECT_THAT(Open("atlases").LoadAsset<TextAsset>("atlases_items").Text(), HasSubstr("tale_preloader"));
}

TEST_F(PackTest, BytesAndVersionChangeOnlyWithTheContent) {
    Tree sources = SmallLibrary();
    ASSERT_EQ(Pack(sources, "out", "TZ=UTC-9"), 0) << message;
    const Tree first = Output();
    ASSERT_EQ(Pack(sources, "out", "TZ=UTC+5"), 0);
    EXPECT_EQ(Output(), first);
    const int version = Json("info_version.json")["current_version_android"].AsInt();

    sources["Places/Sea.svg"] = Svg(R"(<rect width="40" height="30" fill="teal"/>)");
    sources["books/tale/book.json"] = R"({"backgrounds": {"sea": "Places/Sea"}})";
    ASSERT_EQ(Pack(sources), 0);
    EXPECT_NE(Json("info_version.json")["current_version_android"].AsInt(), version);
    EXPECT_NE(Output().at("android/places/sea"), first.at("android/places/sea"));
    EXPECT_EQ(Output().at("android/atlases"), first.at("android/atlases"));

    ASSERT_EQ(Pack(sources, "fresh"), 0);
    EXPECT_EQ(Output(), Output("fresh"));
}

TEST_F(PackTest, ABadSourceIsNamedAndTheEarlierOutputStays) {
    struct Case {
        std::string file;
        /// Absent removes the file.
        std::optional<std::string> bytes;
        std::string told;
    };
    const Case cases[] = {
        {"config.json", std::nullopt, "config.json: the file is missing"},
        {"localization/ui_localization_en.json", R"({"a": "b",})", "ui_localization_en.json: "},
        {"stories_list.json", R"({"../tale": {}})", "stories_list.json: \"../tale\" cannot be"},
        {"stories_list.json",
         R"({"tale": {"chapters": {"tale_ch1": {"config": "start", "next_chapter": "tale_ch2"}}}})",
         "stories_list.json: there is no chapter \"tale_ch2\""},
        {"Places/Sea.svg", "<svg", "Sea.svg: this is not an SVG"},
        {"Places/Sea.svg", std::nullopt, "book.json: needs \"Places/Sea\""},
        {"books/tale/book.json", R"({"images": {"x": "../message"}})", "book.json: \"../message\" is not a path"},
        {"books/tale/book.json", R"({"backgrounds": {"sea": 3}})", "book.json: "},
        {"books/tale/book.json", R"({"sounds": {"rain": "rain"}})", "book.json: the sound \"rain\""},
        {"books/tale/rain.ogg", "OggS and then noise", "rain.ogg: this is not a sound"},
        {"books/tale/notes.txt", "", "notes.txt: a bundle holds no"},
        {"books/tale/old/One.json", "{}", "one.json: its name is taken"},
        {"books/tale/one.json", std::nullopt, "stories_list.json: needs \"one.json\""},
        {"actors/ann/calm.svg", std::nullopt, "ann.preset: the picture \"calm\""},
        {"covers/tale/tale_banner.svg", std::nullopt, "tale_banner: the picture is missing"},
        {"photos/tale/Portrait.svg", std::nullopt, "Portrait: the picture is missing"},
        {"books/tale/one.json", Scenario(R"({"task": "set_bg", "image": "moor"})"), "one.json: \"moor\" is not"},
        {"books/tale/one.json", Scenario(R"({"task": "hero_dialog", "text": "bye"})"),
         "localization_en.json: the text \"bye\""},
        {"books/tale/one.json", Scenario(R"({"task": "hero_dialog_chose", "chose": [
             {"chose_id": "hello", "execute": {"task": "goto_part", "goto": "tale_1_2"}}]})"),
         "one.json: there is no part \"tale_1_2\""},
        {"books/tale/one.json", R"({"tale_1_1": [], "tale_1_2": [], "tale_1_1": []})",
         "one.json: the part \"tale_1_1\" is given twice"},
    };
    ASSERT_EQ(Pack(SmallLibrary()), 0) << message;
    const Tree earlier = Output();

    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.told);
        Tree sources = SmallLibrary();
        sources.erase(bad.file);
        if (bad.bytes)
            sources[bad.file] = *bad.bytes;
        EXPECT_EQ(Pack(sources), 1);
        EXPECT_THAT(message, HasSubstr(bad.told));
        EXPECT_EQ(Output(), earlier);
    }
}

TEST_F(PackTest, DoesNotReplaceAFolderThatItDidNotWrite) {
    fs::create_directories(temp / "out/android");
    Files::Write(temp / "out/android/notes.txt", "mine");
    EXPECT_EQ(Pack(SmallLibrary()), 1);
    EXPECT_EQ(Files::Read(temp / "out/android/notes.txt"), "mine");
}

} // namespace
} // namespace Fablekit
