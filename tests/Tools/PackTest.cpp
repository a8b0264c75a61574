/*
 * Runs the real packer program on small source trees and checks what it writes, what it refuses
 * and what it says. Most tests start from `SmallLibrary`, a map from file names to contents that
 * packs without a message, change a few entries and hand it to `Pack`, which writes the files,
 * starts the program and keeps its error output in `message`. `Output` hashes the written files,
 * so two packs, or the states before and after a refusal, compare as maps. `Pack` leaves the
 * output folder of the last run in place, and the tests of refusals and of repeated packing rely
 * on that.
 */
#include "Core/Tasks/ChoseOption.h"
#include "Core/Tasks/TaskRun.h"
#include "Platform/Assets/AssetBundle.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Storage/Files.h"
#include "Support/ChildProcess.h"
#include "Support/PictureFiles.h"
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

// A packed picture's size is checked against this 40 by 30 canvas, so a new size here must go into
// `ListsBundlesThatTheAppCanOpen` too.
std::string Svg(const std::string& shape) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)" + shape + "</svg>";
}

// Fills the whole canvas, and so is packed as a JPEG: `Places/Sea.svg` comes out as `sea.jpg`.
const std::string Opaque = Svg(R"(<rect width="40" height="30" fill="navy"/>)");
// The circle reaches from x 10 to 30 and from y 5 to 25 and leaves the corners transparent, which
// JPEG cannot hold: `calm.svg` comes out as `calm.png`.
const std::string CutOut = Svg(R"(<circle cx="20" cy="15" r="10" fill="red"/>)");

/// A part of one task, which the chapter's end closes.
std::string Scenario(const std::string& task) {
    // The text goes in as it is, so a caller may give several tasks joined by commas, and
    // `complete_chapter` comes after the last. In "tale_1_1" the first number has to be the
    // chapter's index. The packer's messages count from 1, so a single task given here is "task
    // 1".
    return R"({"tale_1_1": [)" + task + R"(, {"task": "complete_chapter"}]})";
}

/// The built-in English interface table with the girl's name and any more texts.
std::string InterfaceTable(const std::string& more = "") {
    std::string table = Files::Read(FABLEKIT_SOURCE_FOLDER "/resources/assets/ui_localization_en.json");
    // Goes in right after the opening brace, ahead of the table's own first key, so `more` has to
    // end in a comma. With `"language_name_nl": "Nederlands",` the table begins `{"ann":
    // "Ann","language_name_nl": "Nederlands",`.
    return table.insert(table.find('{') + 1, R"("ann": "Ann",)" + more);
}

// The files lean on each other, and taking one away can break a reference elsewhere. The story
// list names the scenario "any/one", which is found by its last part as `books/tale/one.json`. The
// book names "Places/Sea", found as `Places/Sea.svg`, and "actors/ann", a folder that must hold
// `ann.preset`. The texts that these files name stand in the localization files. Whatever is added
// here must leave the library free of warnings, as `WarnsOfWhatTheAppShowsWithAStandIn` checks at
// its end.
Tree SmallLibrary() {
    Tree tree{
        {"config.json", "{}"},
        {"stories_list.json", R"({"tale": {
            "chapters": {"tale_ch1": {"index": 1, "scenario": "any/one", "config": "start", "book_config": "book",
                                      "available_localizations": ["en"]}},
            "photos": {"Portrait": {"price": 1}}, "girls_icons": {"ann": "girls/ann"}}})"},
        {"localization/ui_localization_en.json", InterfaceTable()},
        {"localization/library_localization_en.json", R"({"tale": "Tale", "tale_soon": "Soon", "tale_ch1_title": "One",
                                                          "tale_ch1_descr": "Sea", "tale_ch1_author": "Bo"})"},
        {"books/tale/texts/localization_en.json",
         R"({"hello": "Hello", "ann": "Ann", "tale_ch1_yes": "Yes", "coat": "Coat",
                                                     "coat_descr": "Warm", "hero_bo": "Bo", "hero_bo_descr": "Tall"})"},
        {"books/tale/one.json", Scenario(R"({"task": "narrator_dialog", "text": "hello"})")},
        {"books/tale/start.json", "{}"},
        {"books/tale/character_items.json", R"({"clothes": [{"id": "coat", "atlas_id": "outfits"}]})"},
        {"books/tale/book.json", R"({"backgrounds": {"sea": "Places/Sea"}, "clothes": {"coat": 0},
                                     "characters": {"hero_bo": "bo"},
                                     "actors": {"ann": {"name": "ann", "character_preset": "actors/ann"}}})"},
        {"books/tale/heroes/bo.preset", R"({"emotions": [{"emotion": "neutral", "image": "bo_calm"}]})"},
        {"books/tale/heroes/bo_calm.svg", CutOut},
        {"books/tale/outfits.atlas/coat.svg", CutOut},
        {"actors/ann/ann.preset", R"({"emotions": [{"emotion": "neutral", "image": "calm"}]})"},
        {"actors/ann/calm.svg", CutOut},
        {"Places/Sea.svg", Opaque},
        {"girls/ann.svg", CutOut},
        {"photos/tale/Portrait.svg", Opaque},
    };
    // The covers are looked up by these names: without `tale_banner.svg`, the pack fails with
    // "tale_banner: the picture is missing".
    for (const std::string kind : {"banner", "banner_chapter", "info_icon", "info_icon_chapter", "preloader"})
        tree["covers/tale/tale_" + kind + ".svg"] = Opaque;
    return tree;
}

// Makes the inside of a JSON list, without its brackets. The first level stands before the loop,
// so that the commas fall between levels: a count of 3 gives one level and then two more. A count
// of 0 would still give one.
std::string LevelsOfNothing(int count) {
    std::string levels = R"({"reward_type": "none"})";
    for (int level = 1; level < count; ++level)
        levels += R"(, {"reward_type": "none"})";
    return levels;
}

// Keeps the order of the entries, which the tests compare along with the names.
std::vector<std::string> NamesOf(const JsonNode& entries) {
    std::vector<std::string> names;
    for (const JsonNode& entry : entries.Elements())
        names.push_back(entry["bundle"].Value());
    return names;
}

// Sources go to `temp/source` and results to `temp/out`, unless a test names another folder. The
// program's error output goes to `temp/message`, outside the results, so that `Output` does not
// count it.
class PackTest : public RuntimeTest {
protected:
    /// Answers the exit status. What the packer said is left in `message`.
    int Pack(const Tree& sources, const std::string& output = "out", const std::string& environment = "") {
        // The files of the last call must go, or a source that a test leaves out would still be
        // there. The output folder is left as it is.
        fs::remove_all(temp / "source");
        for (const auto& [name, bytes] : sources) {
            // Names hold folders, as in "books/tale/texts/localization_en.json", and these have to
            // exist before the file is written.
            const fs::path file = temp / ("source/" + name);
            fs::create_directories(file.parent_path());
            Files::Write(file, bytes);
        }
        // The shell runs this line. `environment` stands unquoted in front, so "TZ=UTC-9" sets a
        // variable for this one run. The paths are in single quotes and may hold spaces, but no
        // single quote. `2>` empties the file first, so the text is of this run alone. `/` binds
        // more tightly than `+`, so each path is joined before the text around it.
        const std::string command = environment + " '" + BuildFolder() + "/bin/fablekit-pack' '" + temp / "source" +
                                    "' '" + temp / output + "' 2>'" + temp / "message" + "'";
        const int status = std::system(command.c_str());
        message = Files::Read(temp / "message");
        // `std::system` gives a wait status, and the exit code has to be taken out of it. A shell
        // that was ended by a signal has no exit code and gives -1, which is neither the 0 nor the
        // 1 that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// The hash of every file that was written.
    Tree Output(const std::string& output = "out") const {
        Tree tree;
        // Goes into subfolders, hidden ones included. The keys are relative to the folder, such as
        // "android/places/sea", so the trees of two output folders can be compared.
        for (const auto& file : fs::recursive_directory_iterator(temp / output))
            if (file.is_regular_file())
                tree[file.path().lexically_relative(temp / output)] = Crypto::Md5Hex(Files::Read(file.path()));
        return tree;
    }

    // Reads from `out` alone; a pack into another folder is compared through `Output`.
    JsonNode Json(const std::string& name) const { return JsonNode::Parse(Files::Read(temp / ("out/" + name))); }
    // Takes the Android bundles. `name` is the one in the bundle list, in lower case and with its
    // folders.
    AssetBundle Open(const std::string& name) const { return AssetBundle::Open(temp / ("out/android/" + name)); }

    // Set by `Pack` at each run, and empty when the packer had nothing to say. Where a status is
    // checked with `<< message`, a failure shows the packer's own words.
    std::string message;
};

// Follows one library from the bundle list down to single sprites and texts, opened through
// `AssetBundle`, so a bundle that is listed but cannot be read fails here.
TEST_F(PackTest, ListsBundlesThatTheAppCanOpen) {
    // Everything below reads the files of this pack, so a failure ends the test here.
    ASSERT_EQ(Pack(SmallLibrary()), 0) << message;

    const JsonNode list = Json("ios/bundles_list.json");
    // The source keys a chapter by its id, while the list gives the id in a member of its own.
    const JsonNode chapter = list["books"]["tale"]["chapters"].Elements().at(0);
    EXPECT_EQ(chapter["chapter_id"].Value(), "tale_ch1");
    // The book's own bundle comes first, then the background and the actor that its config names.
    // Bundle names are in lower case: "Places/Sea" becomes "places/sea".
    EXPECT_THAT(NamesOf(chapter["bundles"]), ElementsAre("tale", "places/sea", "actors/ann"));
    // "girls/ann" is here because of `girls_icons` in the story list.
    EXPECT_THAT(NamesOf(list["atlases"]), ElementsAre("atlases", "girls/ann"));
    EXPECT_THAT(NamesOf(list["photos"]), ElementsAre("photos/tale"));
    // The hash is the MD5 of the bundle's bytes, as `Output` computes it. The entries are of the
    // iOS list and the files of the Android folder, so this holds only while both platforms get
    // the same bundles.
    for (const JsonNode& entry : chapter["bundles"].Elements())
        EXPECT_EQ(entry["hash"].Value(), Output().at("android/" + entry["bundle"].Value()));

    const Sprite sea = Open("places/sea").LoadAllAssets<Sprite>().at(0);
    EXPECT_EQ(sea.Entry(), "sea.jpg");
    EXPECT_EQ(sea.Size(), (Vector2{40, 30}));
    // The preset says "calm" without an ending, and the lookup must lead to the packed PNG in the
    // same bundle.
    EXPECT_EQ(Open("actors/ann").LoadAsset<PresetAsset>("ann").GetSprite("calm").Entry(), "calm.png");
    // The folder `outfits.atlas` becomes one atlas, named without the suffix, and `coat.svg` a
    // sprite in it.
    EXPECT_TRUE(Open("tale").LoadAsset<SpriteAtlas>("outfits").GetSprite("coat"));
    // The file lies in `texts/` but is loaded by its bare name. Two files of a book can therefore
    // clash across folders: beside `one.json`, the packer refuses `old/One.json` because its name
    // is taken.
    EXPECT_TRUE(Open("tale").LoadAsset<TextAsset>("localization_en"));
    // The sprite is asked for in lower case, while the index beside the atlas keeps "Portrait" as
    // the story list writes it.
    EXPECT_TRUE(Open("photos/tale").LoadAsset<SpriteAtlas>("tale").GetSprite("portrait"));
    EXPECT_EQ(Open("photos/tale").LoadAsset<TextAsset>("tale").Text(), R"({"tale":["Portrait"]})");
    EXPECT_THAT(Open("atlases").LoadAsset<TextAsset>("atlases_items").Text(), HasSubstr("tale_preloader"));
}

// Holds the packer to bytes that depend on the sources alone: not on the time zone, nor on what an
// earlier pack left in the folder.
TEST_F(PackTest, BytesAndVersionChangeOnlyWithTheContent) {
    Tree sources = SmallLibrary();
    // POSIX turns the sign round: UTC-9 is nine hours ahead of UTC, and UTC+5 in the second pack
    // is five behind. A local time written into a bundle would differ by 14 hours and change its
    // hash.
    ASSERT_EQ(Pack(sources, "out", "TZ=UTC-9"), 0) << message;
    const Tree first = Output();
    ASSERT_EQ(Pack(sources, "out", "TZ=UTC+5"), 0);
    // This covers `info_version.json` too, so packing the same sources again must not raise the
    // version.
    EXPECT_EQ(Output(), first);
    const int version = Json("info_version.json")["current_version_android"].AsInt();

    // The same shape in another colour: the bundle keeps its name, and a difference in the pixels
    // has to be enough for a new hash.
    sources["Places/Sea.svg"] = Svg(R"(<rect width="40" height="30" fill="teal"/>)");
    // The book also drops its outfit, its hero and its actor, so the new output is not just the
    // old one with a few files rewritten.
    sources["books/tale/book.json"] = R"({"backgrounds": {"sea": "Places/Sea"}})";
    ASSERT_EQ(Pack(sources), 0);
    EXPECT_NE(Json("info_version.json")["current_version_android"].AsInt(), version);
    EXPECT_NE(Output().at("android/places/sea"), first.at("android/places/sea"));
    // The sources of this bundle have not changed, so its hash has to stay although the version is
    // a new one.
    EXPECT_EQ(Output().at("android/atlases"), first.at("android/atlases"));

    // The same sources go into an empty folder. Equal trees show that the pack over the older
    // output left no stale file behind.
    ASSERT_EQ(Pack(sources, "fresh"), 0);
    EXPECT_EQ(Output(), Output("fresh"));
}

// Each case spoils one file of a library that packs, so the refusal can only come from that
// change. The packer must find the fault before it touches the output.
TEST_F(PackTest, ABadSourceIsNamedAndTheEarlierOutputStays) {
    struct Case {
        std::string file;
        /// Absent removes the file.
        std::optional<std::string> bytes;
        // A part of the expected message, enough to tell the fault and its place. When the
        // packer's wording changes, it has to change here too.
        std::string told;
    };
    // A name that the library lacks adds a file, as `rain.ogg` does. Tasks, branches and levels
    // count from 1. In the case of the jump to "tale_1_2", `Scenario` gives a chapter with the one
    // part "tale_1_1", so the jump leads nowhere, and the message goes from the file by part and
    // task down to the answer. The file that is named can be another than the spoilt one: without
    // `Places/Sea.svg`, it is `book.json` whose need is not met.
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
        {"actors/ann/ann.preset", std::nullopt, "book.json: the actor \"ann\": \"actors/ann\" holds no \"ann.preset\""},
        {"covers/tale/tale_banner.svg", std::nullopt, "tale_banner: the picture is missing"},
        {"photos/tale/Portrait.svg", std::nullopt, "Portrait: the picture is missing"},
        {"books/tale/one.json", Scenario(R"({"task": "set_bg", "image": "moor"})"),
         "one.json: part \"tale_1_1\", task 1: \"moor\" is not"},
        {"books/tale/one.json", Scenario(R"({"task": "hero_dialog", "emotion": "none", "text": "bye"})"),
         "localization_en.json: the text \"bye\" is missing, which one.json needs in part \"tale_1_1\", task 1"},
        {"books/tale/one.json", Scenario(R"({"task": "hero_dialog_chose", "emotion": "none", "text": "hello", "chose": [
             {"chose_id": "tale_ch1_yes", "execute": {"task": "goto_part", "goto": "tale_1_2"}}]})"),
         "one.json: part \"tale_1_1\", task 1, answer \"tale_ch1_yes\": there is no part \"tale_1_2\""},
        // What the app would skip in silence.
        {"books/tale/one.json", Scenario(R"({"task": "narator_dialog", "text": "hello"})"),
         "one.json: part \"tale_1_1\", task 1: the app knows no task \"narator_dialog\""},
        {"books/tale/one.json", Scenario(R"({"task": "hero_dialog", "emotion": "smiling", "text": "hello"})"),
         "task 1: the app knows no emotion \"smiling\""},
        {"books/tale/one.json", Scenario(R"({"task": "hero_dialog", "text": "hello"})"),
         "task 1: the app knows no emotion \"\""},
        {"books/tale/one.json", Scenario(R"({"task": "customize", "type": "hat", "id": "x"})"),
         "task 1: \"hat\" is no kind of look"},
        {"books/tale/one.json", Scenario(R"({"task": "narrator_dialog"})"), "task 1: the line has no \"text\""},
        {"books/tale/one.json", Scenario(R"({"task": "change_bg", "image": "sea", "anim_type": "dissolve"})"),
         "task 1: the app knows no \"anim_type\" \"dissolve\""},
        {"books/tale/one.json", Scenario(R"({"task": "change_bg", "image": "sea", "color": "#12"})"),
         "task 1: \"#12\" is no colour"},
        {"books/tale/one.json", Scenario(R"({"task": "options_check", "default_task": {"task": "empty_task"},
             "brunches": [{"required": [], "execute": {"task": "goto"}}]})"),
         "task 1, branch 1: the app knows no task \"goto\""},
        {"books/tale/one.json", Scenario(R"({"task": "hero_dialog_chose", "emotion": "none", "text": "hello",
             "chose": {"chose_id": "tale_ch1_yes", "execute": {"task": "complete_chapter"}}})"),
         "task 1: \"chose\" is not a list"},
        {"books/tale/one.json", Scenario(R"({"task": "options_check", "default_task": {"task": "empty_task"},
             "brunches": [{"required": "tale_ch1_yes", "execute": {"task": "empty_task"}}]})"),
         "task 1, branch 1: \"required\" is not a list of answers"},
        {"books/tale/one.json", Scenario(R"({"task": "options_check", "default_task": {"task": "empty_task"},
             "brunches": [{"required": ["tale_ch1_no"], "execute": {"task": "empty_task"}}]})"),
         "task 1, branch 1: no chapter of the book has the answer \"tale_ch1_no\""},
        {"books/tale/book.json", R"({"options": {"tale_ch1_no": 5}})",
         "book.json: \"options\": no chapter of the book has the answer \"tale_ch1_no\""},
        {"books/tale/book.json", R"({"wardrobe_backgrounds_for_parts": {"tale_1_9": "Places/Sea"}})",
         "book.json: \"wardrobe_backgrounds_for_parts\": the book has no part \"tale_1_9\""},
        // Ids that the app would misread.
        {"books/tale/one.json", Scenario(R"({"task": "hero_dialog_chose", "emotion": "none", "text": "hello", "chose": [
             {"chose_id": "hello", "execute": {"task": "complete_chapter"}}]})"),
         "task 1: the answer \"hello\" lacks \"_ch1_\""},
        {"books/tale/one.json", R"({"tale_one": [{"task": "complete_chapter"}]})",
         "one.json: part \"tale_one\": its id does not end in \"_1_PART\""},
        {"books/tale/one.json", R"({"tale_2_1": [{"task": "complete_chapter"}]})", "part \"tale_2_1\": its id"},
        // Parts that run into the next.
        {"books/tale/one.json", R"({"tale_1_1": [{"task": "narrator_dialog", "text": "hello"}]})",
         "one.json: part \"tale_1_1\": it ends without a jump"},
        {"books/tale/one.json",
         R"({"tale_1_1": [{"task": "hero_dialog_chose", "emotion": "none", "text": "hello", "chose": [
             {"chose_id": "tale_ch1_yes", "execute": {"task": "play_animation", "animation": "shake"}}]}]})",
         "part \"tale_1_1\": it ends without a jump"},
        {"books/tale/one.json", R"({"tale_1_1": [{"task": "complete_chapter"}], "tale_1_2": []})",
         "part \"tale_1_2\": it ends without a jump"},
        // Books, pictures and sounds that are not there.
        {"config.json", R"({"languages": {"en": {"default_book": "tale", "library_first_shelf": ["tail"]}}})",
         "config.json: the language \"en\": \"library_first_shelf\" names the book \"tail\""},
        {"stories_list.json", R"({"tale": {"ministories": ["ann_story"]}})",
         "stories_list.json: the book \"tale\": \"ministories\" names the book \"ann_story\""},
        {"stories_list.json", R"({"tale": {"girls": {"ann": {"levels": [{"cost": 5, "reward_type": "kiss"}]}}}})",
         "stories_list.json: the girl \"ann\", level 1: the app knows no \"reward_type\" \"kiss\""},
        {"stories_list.json", R"({"tale": {"photos": {"Portrait": {}}, "girls": {"ann": {"levels": [
             {"reward_type": "none"}, {"reward_type": "photo", "reward_id": "Portrai"}]}}}})",
         "stories_list.json: the girl \"ann\", level 2: the photo \"Portrai\" is not among"},
        {"stories_list.json",
         R"({"tale": {"girls": {"ann": {"levels": [{"reward_type": "story", "reward_id": "ann_story_ch1"}]}}}})",
         "stories_list.json: the girl \"ann\", level 1 names the book \"ann_story\""},
        {"stories_list.json", R"({"tale": {"is_mini_story": true, "chapters": {"tale_one": {}}}})",
         "stories_list.json: the mini-story \"tale\" has no chapter \"tale_ch1\""},
        {"stories_list.json", R"({"tale": {"chapters": {"tale_ch1": {"scenario": "one", "config": "start",
             "book_config": "book", "default_bg_image": "moor"}}}})",
         "stories_list.json: the chapter \"tale_ch1\": its \"default_bg_image\" \"moor\" is not among"},
        {"books/tale/outfits.atlas/coat.svg", std::nullopt,
         "character_items.json: the atlas \"outfits\" has no picture \"coat\""},
        {"books/tale/character_items.json", "{}", "character_items.json: the outfit \"coat\" has no atlas"},
        {"books/tale/book.json",
         R"({"clothes": {"coat": 0}, "customize_task_clothes_sets": {"warm": ["coat", "cape"]}})",
         "book.json: \"customize_task_clothes_sets\": \"warm\" holds \"cape\", which is not among the book's "
         "\"clothes\""},
        {"books/tale/book.json", R"({"min_level_availability_outfits_mapping": {"coat": "1-0"}})",
         "book.json: \"min_level_availability_outfits_mapping\": \"coat\" is offered after \"1-0\", which is not"},
        // Texts that the library, the book card and a girl's window show.
        {"localization/library_localization_en.json", R"({"tale_soon": "Soon"})",
         "library_localization_en.json: the text \"tale\" is missing, which stories_list.json needs for the book"},
        {"localization/library_localization_en.json",
         R"({"tale": "Tale", "tale_soon": "Soon", "tale_ch1_title": "One", "tale_ch1_descr": "Sea"})",
         "the text \"tale_ch1_author\" is missing, which stories_list.json needs for the chapter \"tale_ch1\""},
        {"stories_list.json", R"({"tale": {"girls": {"bea": {}}}})",
         "ui_localization_en.json: the text \"bea\" is missing, which stories_list.json needs for the book \"tale\"'s "
         "girl \"bea\""},
        {"stories_list.json", R"({"tale": {"girls": {"ann": {"levels": [)" + LevelsOfNothing(10) + "]}}}}",
         "ui_localization_en.json: the text \"girl_window_dialog_text_5\" is missing, which stories_list.json needs "
         "for the book \"tale\"'s girl \"ann\" at level 10"},
        {"stories_list.json", R"({"tale": {"audio_messages": {"note": {"price": 1, "path": "audio_messages/none"}}}})",
         "stories_list.json: the book \"tale\": the audio message \"note\" is not built into the app"},
        {"books/tale/start.json", R"({"default": {"last_hero_id": "hero_bo", "last_hero_cloth_id": "cape"}})",
         "start.json: \"last_hero_cloth_id\" \"cape\" is not among the book's \"clothes\""},
        {"books/tale/start.json", R"({"default": {"last_part_id": "tale_1_9"}})",
         "start.json: \"last_part_id\": the chapter has no part \"tale_1_9\""},
        {"books/tale/texts/localization_en.json", R"({"hello": "Hello", "ann": "Ann", "coat": "Coat"})",
         "localization_en.json: the text \"coat_descr\" is missing, which book.json needs in \"clothes\""},
        {"books/tale/book.json", R"({"clothes_sets": {"warm": []}})",
         "localization_en.json: the text \"warm\" is missing, which book.json needs in \"clothes_sets\""},
        {"books/tale/start.json", R"({"default": {"hero_name": "name_bo"}})",
         "localization_en.json: the text \"name_bo\" is missing, which start.json needs in \"hero_name\""},
        {"books/tale/one.json", R"({"tale_1_1": [], "tale_1_2": [], "tale_1_1": []})",
         "one.json: the key \"tale_1_1\" is given twice in one object, and the app would keep only the last"},

        // Prices that the app would turn against the reader, or that the game server could not read.
        {"books/tale/book.json", R"({"clothes": {"coat": -30}})",
         "book.json: \"clothes\": \"coat\": the price -30 is not a whole number from 0 to 2147483647"},
        {"books/tale/book.json", R"({"rewards": {"tale_gift": -10}})",
         "book.json: \"rewards\": \"tale_gift\": the price -10"},
        {"books/tale/book.json", R"({"options": {"tale_ch1_yes": "20"}})",
         "book.json: \"options\": \"tale_ch1_yes\": the price \"20\" is not"},
        {"stories_list.json", R"({"tale": {"photos": {"Portrait": {"price": 29.5}}}})",
         "stories_list.json: the book \"tale\": \"photos\": \"Portrait\": the price 29.5 is not"},
        {"stories_list.json",
         R"({"tale": {"audio_messages": {"note": {"price": -15, "path": "audio_messages/audio_iris"}}}})",
         "stories_list.json: the book \"tale\": \"audio_messages\": \"note\": the price -15 is not"},
        {"stories_list.json", R"({"tale": {"girls": {"ann": {"levels": [{"cost": "20", "reward_type": "none"}]}}}})",
         "stories_list.json: the girl \"ann\", level 1: \"cost\": the price \"20\" is not"},
        // What the reader would meet empty or not at all.
        {"books/tale/texts/localization_en.json", R"({"hello": "Hi", "ann": "Ann", "hello": "Hello"})",
         "localization_en.json: the key \"hello\" is given twice in one object"},
        {"books/tale/texts/localization_en.json",
         R"({"hello": "", "ann": "Ann", "tale_ch1_yes": "Yes", "coat": "Coat", "coat_descr": "Warm", "hero_bo": "Bo",
             "hero_bo_descr": "Tall"})",
         "localization_en.json: the text \"hello\" is empty, which one.json needs in part \"tale_1_1\", task 1"},
        {"localization/library_localization_en.json",
         R"({"tale": "", "tale_soon": "Soon", "tale_ch1_title": "One", "tale_ch1_descr": "Sea", "tale_ch1_author": "Bo"})",
         "library_localization_en.json: the text \"tale\" is empty, which stories_list.json needs for the book"},
        {"books/tale/one.json", Scenario(R"({"task": "show_item", "image": "ring"})"),
         "one.json: part \"tale_1_1\", task 1: the card has no \"text\""},
        {"books/tale/one.json", Scenario(R"({"task": "change_bg", "image": "sea", "colour": "#ffffff"})"),
         "one.json: part \"tale_1_1\", task 1: the app reads no key \"colour\" here"},
        {"books/tale/one.json", Scenario(R"({"task": "hero_dialog_chose", "emotion": "none", "text": "hello", "chose": [
             {"chose_id": "tale_ch1_yes", "exec": {"task": "complete_chapter"}}]})"),
         "task 1, answer \"tale_ch1_yes\": the app reads no key \"exec\" here"},
        {"actors/ann/ann.preset", R"({"emotions": [{"emotion": "happy", "image": "calm"}]})",
         "ann.preset: the preset has no \"neutral\" face, and the app would leave the character out"},
        {"config.json", R"({"languages": {"en": {"available_books": ["tale"], "finished_books": ["tale"]}}})",
         "config.json: the language \"en\": \"finished_books\" names \"tale\", which stories_list.json does not mark"},
        // Names that differ from the file's.
        {"books/tale/book.json", R"({"backgrounds": {"sea": "Places/SEA"}})",
         "book.json: needs \"Places/SEA\", and finds only \"Places/Sea.svg\": a path names its file exactly"},
        {"books/tale/old.jpeg", "", "old.jpeg: a bundle holds no files of this kind, only .json"},
    };
    // Makes the output that the refusals must leave alone, and shows that the library packs before
    // it is spoilt.
    ASSERT_EQ(Pack(SmallLibrary()), 0) << message;
    const Tree earlier = Output();

    for (const Case& bad : cases) {
        // Names the case in a failure, as they all share the lines below.
        SCOPED_TRACE(bad.told);
        Tree sources = SmallLibrary();
        // This is the whole change for a case without bytes. For a file that the library lacks it
        // does nothing, and the assignment below adds the file.
        sources.erase(bad.file);
        if (bad.bytes)
            sources[bad.file] = *bad.bytes;
        // Exactly 1, the packer's own refusal, so a crash does not pass for one.
        EXPECT_EQ(Pack(sources), 1);
        EXPECT_THAT(message, HasSubstr(bad.told));
        // Hashed again after each case, so a case that wrote something fails under its own trace.
        EXPECT_EQ(Output(), earlier);
    }
}

// The app's bounds of a choice and of a run of tasks that shows nothing, which it would cut short.
TEST_F(PackTest, RefusesAChoiceOrARunPastTheAppsBound) {
    // Gives one task with `count` answers. They all carry the same id, so their number is the one
    // thing that varies, and the library needs no more texts for them.
    const auto answers = [](size_t count) {
        std::string list;
        for (size_t answer = 0; answer < count; ++answer)
            list +=
                std::string(answer ? ", " : "") + R"({"chose_id": "tale_ch1_yes", "execute": {"task": "empty_task"}})";
        return R"({"task": "hero_dialog_chose", "emotion": "none", "text": "hello", "chose": [)" + list + "]}";
    };
    // The line shows something, so the silent run starts behind it, at task 2. The `count`
    // backgrounds and the `complete_chapter` from `Scenario` make `count + 1` steps.
    const auto backgrounds = [](int count) {
        std::string tasks = R"({"task": "narrator_dialog", "text": "hello"})";
        for (int task = 0; task < count; ++task)
            tasks += R"(, {"task": "set_bg", "image": "sea"})";
        return tasks;
    };
    // The numbers of the run's message are made from the app's constant and follow it. The "51"
    // and "50" of the choice are written out below and have to be changed by hand together with
    // `ChoseOption::MostPerChoice`.
    const std::string most = std::to_string(TaskRun::MostSteps);
    // The bounds are tried from both sides, with the largest number that packs and with one more.
    // In the last case, "tale_1_1" shows a line and leads into the ring: "tale_1_2" jumps to
    // "tale_1_3", whose check has no branches, so its default task jumps back. The ring therefore
    // has 2 parts, without "tale_1_1", and the `complete_chapter` behind the check does not help,
    // as the story does not get to it.
    const struct {
        std::string scenario;
        /// Empty for one that packs.
        std::string told;
    } cases[] = {
        {Scenario(answers(ChoseOption::MostPerChoice)), ""},
        {Scenario(answers(ChoseOption::MostPerChoice + 1)),
         "one.json: part \"tale_1_1\", task 1: the choice holds 51 answers, more than the 50 that a choice may hold"},
        // With the chapter's end, the run after the line takes every step that the app runs.
        {Scenario(backgrounds(TaskRun::MostSteps - 1)), ""},
        {Scenario(backgrounds(TaskRun::MostSteps)),
         "one.json: part \"tale_1_1\", task 2: from here the story runs " + std::to_string(TaskRun::MostSteps + 1) +
             " tasks and parts without showing anything, more than the " + most + " that the app runs"},
        {R"({"tale_1_1": [{"task": "narrator_dialog", "text": "hello"}, {"task": "goto_part", "goto": "tale_1_2"}],
             "tale_1_2": [{"task": "goto_part", "goto": "tale_1_3"}],
             "tale_1_3": [{"task": "options_check", "default_task": {"task": "goto_part", "goto": "tale_1_2"}},
                          {"task": "complete_chapter"}]})",
         "one.json: part \"tale_1_2\": the parts \"tale_1_2\", \"tale_1_3\" jump round without showing anything, 2 in "
         "the ring, and the app would stop the story"},
    };
    for (const auto& [scenario, told] : cases) {
        SCOPED_TRACE(told);
        Tree sources = SmallLibrary();
        sources["books/tale/one.json"] = scenario;
        EXPECT_EQ(Pack(sources), told.empty() ? 0 : 1) << message;
        // An empty `told` is found in any message, so for a case that packs the status alone
        // decides.
        EXPECT_THAT(message, HasSubstr(told));
    }
}

// The bounds are the app's, and a picture is read by the format that its ending names, as the app reads it.
TEST_F(PackTest, RefusesAPictureThatTheAppWouldLeaveOut) {
    using namespace PictureFiles;
    // 1600 by 1920 makes 3,072,000 pixels in a scan. 21 scans come to 64,512,000, below the bound
    // of 67,108,864, and 22 come to 67,584,000, above it.
    const std::string background = Jpeg(1600, 1920);
    // Stands between the file's name and the reason in each refusal of the table.
    const std::string refused = ": the picture cannot be decoded";
    // Two more bounds are passed by just one: 65,534 empty `IDAT` chunks and the three that the
    // picture has anyway make 65,537, and 9 compressed texts stand against 8. The length 3 given
    // with "k\0\0" keeps both zero bytes, which end the keyword and name the compression method;
    // without it the string would stop after the k. The last two cases hold intact pictures under
    // the wrong ending.
    const struct {
        std::string file;
        std::string bytes;
        /// Empty for one that is packed.
        std::string told;
    } cases[] = {
        {"Sea.jpg", WithScans(background, 21), ""},
        {"Sea.jpg", WithScans(background, 22),
         "Sea.jpg" + refused + ": it has 22 scans of 3072000 pixels, more than 67108864 pixels in all its scans"},
        {"Sea.png", Png(1, 0, "", Repeated(Chunk("IDAT", ""), 65534)),
         "Sea.png" + refused + ": it has 65537 chunks, more than 65536"},
        {"Sea.png", Png(1, 0, Repeated(Chunk("zTXt", std::string("k\0\0", 3) + DeflatedZeros(1000)), 9)),
         "Sea.png" + refused + ": it holds 9 compressed texts, more than 8"},
        {"Sea.png", Png(8000), "Sea.png" + refused + ": it has more than 33554432 pixels"},
        {"Sea.png", background, "Sea.png" + refused + ": it is a JPEG under a .png name"},
        {"Sea.jpg", Png(1), "Sea.jpg" + refused + ": it is a PNG under a .jpg name"},
    };
    for (const auto& [file, bytes, told] : cases) {
        SCOPED_TRACE(told);
        Tree sources = SmallLibrary();
        // The drawing goes, so that the picture of the case is the one file that "Places/Sea" in
        // `book.json` can mean.
        sources.erase("Places/Sea.svg");
        sources["Places/" + file] = bytes;
        EXPECT_EQ(Pack(sources), told.empty() ? 0 : 1) << message;
        EXPECT_THAT(message, HasSubstr(told));
    }
}

// Here a case may change several files at once and remove others, for faults that lie in how the
// files fit together.
TEST_F(PackTest, ASlipAcrossFilesIsNamed) {
    ASSERT_EQ(Pack(SmallLibrary()), 0) << message;

    // `languages` goes in as raw JSON, and for the second chapter alone; the first has `["en"]`.
    // With `[]`, the second lacks a language that the first offers, and the pack is refused.
    const auto chapters = [](const std::string& languages) {
        return R"({"tale": {"chapters": {
            "tale_ch1": {"index": 1, "scenario": "one", "config": "start", "book_config": "book",
                         "available_localizations": ["en"], "next_chapter": "tale_ch2"},
            "tale_ch2": {"index": 2, "scenario": "two", "config": "start", "book_config": "book",
                         "available_localizations": )" +
               languages + R"(, "next_chapter": "tale_ch2"}}}})";
    };
    // What a second chapter needs beyond its entry in the story list: its three library texts, and
    // a scenario whose part id carries the index 2. These files are laid under every case, also
    // where the story list has a single chapter.
    const Tree twoChapters{
        {"localization/library_localization_en.json",
         R"({"tale": "Tale", "tale_soon": "Soon", "tale_ch1_title": "One", "tale_ch1_descr": "Sea", "tale_ch1_author": "Bo",
             "tale_ch2_title": "Two", "tale_ch2_descr": "Sky", "tale_ch2_author": "Bo"})"},
        {"books/tale/two.json", R"({"tale_2_1": [{"task": "complete_chapter"}]})"},
    };
    struct Case {
        Tree changes;
        std::vector<std::string> removed;
        std::string told;
    };
    // The first case puts this task into the scenarios of both chapters. One reward would then be
    // paid in two places; the message is about the later chapter and names the earlier.
    const std::string gift = R"({"task": "reward_player", "reward_id": "tale_gift"})";
    // In the case with "ru", the English table does name "nl", and the pack still fails: the empty
    // name in the "ru" table is not made good by the English one. The path
    // "audio_messages/audio_iris" makes "iris" the speaker, whose name the interface table then
    // has to hold. `Sea.jpeg` is a real JPEG and is refused for its ending, as a path finds .svg,
    // .png and .jpg pictures.
    const Case cases[] = {
        {{{"stories_list.json", chapters(R"(["en"])")},
          {"books/tale/book.json", R"({"rewards": {"tale_gift": 5}})"},
          {"books/tale/one.json", Scenario(gift)},
          {"books/tale/two.json", R"({"tale_2_1": [)" + gift + R"(, {"task": "complete_chapter"}]})"}},
         {},
         "two.json: part \"tale_2_1\", task 1: the reward \"tale_gift\" is also paid in the chapter \"tale_ch1\""},
        {{{"stories_list.json", chapters("[]")}},
         {},
         "stories_list.json: the chapter \"tale_ch2\" lacks the language \"en\" of \"tale_ch1\" before it"},
        {{{"stories_list.json", R"({"tale": {"is_finished": true, "chapters": {"tale_ch1": {"index": 1,
             "scenario": "one", "config": "start", "book_config": "book", "available_localizations": ["en"]}}}})"},
          {"config.json", R"({"languages": {"en": {"available_books": ["tale"], "finished_books": []}}})"}},
         {},
         "config.json: the language \"en\": \"finished_books\" lacks \"tale\", which stories_list.json marks "
         "\"is_finished\", and the app would end its last chapter with \"To be continued\""},
        {{{"stories_list.json", R"({"tale": {"audio_messages": {"note": {"path": "audio_messages/audio_iris"}}}})"},
          {"localization/ui_localization_en.json", R"({"ann": "Ann", "girl_window_dialog_text_0": "Hello"})"}},
         {},
         "ui_localization_en.json: the text \"iris\" is missing, which stories_list.json needs for the book \"tale\": "
         "the audio message \"note\"'s speaker"},
        // The language window names each language in the reader's own table or an English one under it.
        {{{"config.json", R"({"languages": {"en": {}, "nl": {}}})"}},
         {},
         "config.json: the language \"nl\" has no name: the text \"language_name_nl\" is missing in "
         "localization/ui_localization_en.json and the app's own English table"},
        {{{"config.json", R"({"languages": {"en": {}, "ru": {}, "nl": {}}})"},
          {"localization/ui_localization_en.json", InterfaceTable(R"("language_name_nl": "Nederlands",)")},
          {"localization/ui_localization_ru.json", R"({"ann": "Анна", "language_name_nl": ""})"}},
         {},
         "config.json: the language \"nl\" has no name: the text \"language_name_nl\" is empty in "
         "localization/ui_localization_ru.json and the English ones"},
        {{{"Places/Sea.jpeg", PictureFiles::Jpeg(40, 30)}},
         {"Places/Sea.svg"},
         "book.json: needs \"Places/Sea\", and finds only \"Places/Sea.jpeg\": an asset is a folder, or a picture "
         "ending in .svg, .png or .jpg"},
    };
    // The state after the pack at the top of the test; the cases run the packer over that same
    // folder.
    const Tree earlier = Output();
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.told);
        Tree sources = SmallLibrary();
        for (const auto& [file, bytes] : twoChapters)
            sources[file] = bytes;
        for (const std::string& file : bad.removed)
            sources.erase(file);
        // Comes last, so that a case's own version of a file wins over the library's and over the
        // two-chapter one.
        for (const auto& [file, bytes] : bad.changes)
            sources[file] = bytes;
        EXPECT_EQ(Pack(sources), 1);
        EXPECT_THAT(message, HasSubstr(bad.told));
        EXPECT_EQ(Output(), earlier);
    }
}

// Faults for which the app has a way out: the pack goes through with status 0, and the packer
// tells what will be lacking.
TEST_F(PackTest, WarnsOfWhatTheAppShowsWithAStandIn) {
    struct Case {
        Tree changes;
        std::string told;
    };
    // The presets of "ann" and "hero_bo" have the "neutral" face alone, so "happy" and "sad" are
    // not there to show. "de" has no interface table of its own. "nl" gets its name in the English
    // table, because without a name the pack would be refused, and the warning about its flag
    // would not be what is tested.
    const Case cases[] = {
        {{{"books/tale/one.json",
           Scenario(R"({"task": "other_hero_dialog", "hero_id": "ann", "emotion": "happy", "text": "hello"})")}},
         "one.json: part \"tale_1_1\", task 1: the actor \"ann\" has no face \"happy\""},
        {{{"books/tale/one.json",
           Scenario(R"({"task": "hero_dialog_chose", "emotion": "sad", "text": "hello", "chose": [
             {"chose_id": "tale_ch1_yes", "execute": {"task": "complete_chapter"}}]})")}},
         "one.json: part \"tale_1_1\", task 1: the hero \"hero_bo\" has no face \"sad\""},
        {{{"config.json", R"({"languages": {"en": {}, "de": {}}})"}},
         "config.json: the language \"de\" has no localization/ui_localization_de.json, and the app shows English "
         "texts in its place"},
        {{{"localization/ui_localization_en.json", R"({"ann": "Ann", "girl_window_dialog_text_0": "Hello",
             "retry": "Retry"})"}},
         "ui_localization_en.json: lacks "},
        {{{"config.json", R"({"languages": {"en": {}, "nl": {}}})"},
          {"localization/ui_localization_en.json", InterfaceTable(R"("language_name_nl": "Nederlands",)")}},
         "config.json: the app has no flag for the language \"nl\", and the language window shows its row without "
         "one"},
        {{{"stories_list.json",
           R"({"tale": {"girls": {"ann": {"avatar_path": "girls/ann", "background_path": "Places/Sea",
             "levels": [{"reward_type": "gift", "reward_id": "rose"}]}}}})"},
          {"girls/ann_0.svg", CutOut},
          {"girls/ann_1.svg", CutOut},
          {"girls/ann_2.svg", CutOut}},
         "stories_list.json: the girl \"ann\", level 1: the gift \"rose\" is not one of the app's gift icons "
         "(\"flowers\", "
         "\"chocolates\", \"necklace\")"},
    };
    for (const Case& lacking : cases) {
        SCOPED_TRACE(lacking.told);
        Tree sources = SmallLibrary();
        for (const auto& [file, bytes] : lacking.changes)
            sources[file] = bytes;
        EXPECT_EQ(Pack(sources), 0);
        // The prefix tells a warning from a refusal, and is checked apart from the text because
        // the warning in question need not be the first.
        EXPECT_THAT(message, HasSubstr("fablekit-pack: warning: "));
        EXPECT_THAT(message, HasSubstr(lacking.told));
        EXPECT_TRUE(fs::exists(temp / "out/info_version.json"));
    }
    // The unchanged library must say nothing at all, so the warnings above come from the changes
    // and not from the library.
    ASSERT_EQ(Pack(SmallLibrary()), 0);
    EXPECT_EQ(message, "");
}

// Does not go through `Pack`, which writes its sources from a `Tree`: the packer reads the sample
// straight from the source folder. The build must have made its content before, as the copy throws
// when `.pictures` is missing.
TEST_F(PackTest, TheSampleLibraryPacksWithoutAWarning) {
    // The build's drawings make the packing quick.
    fs::create_directories(temp / "out");
    // Without `recursive`, the folders inside `.pictures` would be left out of the copy.
    fs::copy(BuildFolder() + "/content/.pictures", temp / "out/.pictures", fs::copy_options::recursive);
    // `FABLEKIT_SOURCE_FOLDER` has to be a string literal, as it is joined to the literal after it
    // by standing beside it.
    const std::string command = "'" + BuildFolder() + "/bin/fablekit-pack' '" + FABLEKIT_SOURCE_FOLDER "/sample' '" +
                                temp / "out" + "' 2>'" + temp / "message" + "'";
    // The raw wait status will do here, as 0 means a normal end with exit code 0.
    EXPECT_EQ(std::system(command.c_str()), 0);
    // Read from the file, since the `message` member is filled by `Pack` alone.
    EXPECT_EQ(Files::Read(temp / "message"), "");
}

// Elsewhere the packer replaces an output of its own. Here `out/android` holds a file from another
// hand before the first pack, and the packer must stop rather than clear the folder.
TEST_F(PackTest, DoesNotReplaceAFolderThatItDidNotWrite) {
    fs::create_directories(temp / "out/android");
    Files::Write(temp / "out/android/notes.txt", "mine");
    // `Pack` clears the sources and not the output, so the note is still there when the packer
    // starts.
    EXPECT_EQ(Pack(SmallLibrary()), 1);
    EXPECT_EQ(Files::Read(temp / "out/android/notes.txt"), "mine");
}

TEST_F(PackTest, RefusesABundleThatTheAppWouldRefuseForItsSizeWithTheNumberAndTheBound) {
    Tree sources = SmallLibrary();
    // Ends inside the value of "long", right after its opening quote. It is no valid JSON until
    // the letters and the closing quote and brace are added.
    const std::string table = R"({"ann": "Ann", "girl_window_dialog_text_0": "Hello", "long": ")";
    // `64 << 20` is 67,108,864, the bound itself. The long text alone fills it, and whatever else
    // is in the bundle goes past it.
    sources["localization/ui_localization_en.json"] = table + std::string(64 << 20, 'w') + "\"}";
    EXPECT_EQ(Pack(sources), 1);
    // Both localization files go into one bundle, and their bytes are counted as written: the
    // start of the table, the long text, the 2 closing characters and the library's texts. One
    // more space in either file raises the number in the message, so the sum is worked out here
    // and not written as a constant.
    const size_t texts = table.size() + (64 << 20) + 2 + sources.at("localization/library_localization_en.json").size();
    EXPECT_THAT(message, HasSubstr("localization: its bundle holds " + std::to_string(texts) +
                                   " bytes of texts, more than the 67108864 that the app takes"));
}

} // namespace
} // namespace Fablekit
