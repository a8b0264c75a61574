/*
 * Puts small scripted stories in place of a chapter of the sample book and starts the app on them.
 * Script builds the tasks as JSON. Publish writes them into the book's bundle in a fresh copy of
 * the sample content, brings the texts, hashes and version into line, and only then hands the
 * folder to the server. Play publishes and launches, while ResumeAt gives the player a save before
 * the launch.
 */
#include "Support/StoryTest.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Strings.h"
#include "Platform/Outside/RecordFile.h"
#include "Platform/Storage/Files.h"

#include <filesystem>
#include <zip.h>

namespace Fablekit {

namespace {

constexpr const char* TestBackground = "test_background";
constexpr double SceneComesToRest = 1.5;

/// The JSON entries of a bundle. What was written reaches the file when this goes.
class BundleFile {
public:
    explicit BundleFile(const std::string& path) : _zip(zip_open(path.c_str(), 0, nullptr), zip_close) {
        if (!_zip)
            throw std::runtime_error("Cannot open " + path);
    }

    JsonNode Read(const std::string& name) const {
        zip_stat_t stat;
        if (zip_stat(_zip.get(), (name + ".json").c_str(), 0, &stat) != 0)
            throw std::runtime_error("The bundle has no " + name);
        std::string text(stat.size, '\0');
        zip_file_t* const file = zip_fopen_index(_zip.get(), stat.index, 0);
        zip_fread(file, text.data(), text.size());
        zip_fclose(file);
        return JsonNode::Parse(text);
    }

    void Write(const std::string& name, const JsonNode& json) {
        const std::string& text = _written.emplace_back(json.ToString());
        // The final 0 tells libzip not to free the buffer, which belongs to `_written`. The
        // overwrite flag replaces an entry of the same name, which would otherwise be refused.
        zip_file_add(_zip.get(), (name + ".json").c_str(), zip_source_buffer(_zip.get(), text.data(), text.size(), 0),
                     ZIP_FL_OVERWRITE);
    }

private:
    // libzip reads these texts only when the archive is closed. Members are destroyed in reverse
    // order, so this must stay above `_zip`. A list, because its elements keep their place as more
    // are added.
    std::list<std::string> _written;
    std::unique_ptr<zip_t, int (*)(zip_t*)> _zip;
};

// "a/b/name" gives "name", by which the bundle knows the entry.
std::string FileName(const JsonNode& path) { return Strings::Split(path.Value(), '/').back(); }

JsonNode ChapterEntry(const std::string& bundles) {
    return BundleFile(bundles + "stories_list").Read("stories_list")[StoryTest::Book]["chapters"][StoryTest::Chapter];
}

// Makes every text its own translation: "Hello" is stored under the key "Hello", so the screen
// shows the words of the script in either language. An answer's id is treated alike. LostText gets
// no entry. The walk takes in nested tasks, such as those behind an answer.
void AddTexts(const JsonNode& node, JsonNode& texts) {
    for (const char* key : {"text", "chose_id"})
        if (node.HasKey(key) && node[key].Value() != Script::LostText)
            texts.Set(node[key].Value(), node[key]);
    for (const JsonNode& child : node.Children())
        AddTexts(child, texts);
}

// A node is a handle on shared data, so changes to `into` reach the caller though it is passed by
// value. Objects are merged and anything else is replaced: {"a": {"x": 1, "y": 2}} with {"a":
// {"x": 5}} keeps y, but an array is swapped whole.
void Merge(JsonNode into, const JsonNode& changes) {
    for (const auto& [key, value] : changes.Members()) {
        if (value.IsObject() && into[key].IsObject())
            Merge(into[key], value);
        else
            into.Set(key, value);
    }
}

// Searches the whole tree and updates every node that names the bundle, since the edited file no
// longer fits the hash and size listed for it.
void Rehash(JsonNode node, const std::string& bundle, const std::string& bytes) {
    if (node["bundle"].Value() == bundle)
        Merge(node, JsonObject({{"hash", Crypto::Md5Hex(bytes)}, {"size", bytes.size()}}));
    for (const JsonNode& child : node.Children())
        Rehash(child, bundle, bytes);
}

void EditFile(const std::string& path, const std::function<void(JsonNode&)>& edit) {
    JsonNode json = JsonNode::Parse(Files::Read(path));
    edit(json);
    Files::Write(path, json.ToString());
}

} // namespace

JsonNode Script::Task(const std::string& kind, const OrderedMap<JsonNode>& keys) {
    JsonObject task({{"task", kind}});
    for (const auto& [key, value] : keys)
        task.Set(key, value);
    return task;
}

JsonNode Script::Line(const std::string& text) { return Task("narrator_dialog", {{"text", text}}); }
JsonNode Script::HeroLine(const std::string& text) {
    return Task("hero_dialog", {{"text", text}, {"emotion", "neutral"}});
}
JsonNode Script::Goto(const std::string& part) { return Task("goto_part", {{"goto", part}}); }
JsonNode Script::SetBackground() { return Task("set_bg", {{"image", TestBackground}}); }

// The key of each answer is both its id and, through AddTexts, the text it shows.
JsonNode Script::Choice(const std::string& text, const OrderedMap<JsonNode>& answers) {
    JsonArray list;
    for (const auto& [id, task] : answers)
        list.Add(JsonObject({{"chose_id", id}, {"execute", task}}));
    return Task("hero_dialog_chose", {{"text", text}, {"emotion", "neutral"}, {"chose", list}});
}

// One branch that requires the one option; `otherwise` becomes the default task.
JsonNode Script::IfChosen(const std::string& option, const JsonNode& then, const JsonNode& otherwise) {
    const JsonObject branch({{"required", JsonArray::Of(std::array{option})}, {"execute", then}});
    return Task("options_check", {{"brunches", JsonArray::Of(std::array{branch})}, {"default_task", otherwise}});
}

void StoryTest::Publish(const OrderedMap<Script::Tasks>& parts, const std::string& bookConfig) {
    namespace fs = std::filesystem;
    // Each call gets a folder and a version of its own: the second writes "content2" and announces
    // version 2.
    const std::string folder = temp / Format("content{0}", ++_version);
    const std::string bundles = folder + "/android/";
    fs::copy(SampleContent(), folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);

    JsonObject scenario;
    for (const auto& [id, tasks] : parts)
        scenario.Set(id, JsonArray::Of(tasks));
    {
        const JsonNode chapter = ChapterEntry(bundles);
        BundleFile bundle(bundles + Book);
        bundle.Write(FileName(chapter["scenario"]), scenario);

        for (const char* table : {"localization_en", "localization_ru"}) {
            JsonNode texts = bundle.Read(table);
            AddTexts(scenario, texts);
            // Puts a known name under the key of the hero's default name, in both languages.
            texts.Set(bundle.Read(FileName(chapter["config"]))["default"]["hero_name"].Value(), DefaultName);
            bundle.Write(table, texts);
        }

        const JsonNode config = bundle.Read(FileName(chapter["book_config"]));
        // The test background borrows the entry of the sample's last one, so it needs no picture
        // of its own.
        JsonNode(config["backgrounds"]).Set(TestBackground, config["backgrounds"].Children().back());
        // Merged after the background is added, so a test's settings have the last word.
        Merge(config, JsonNode::Parse(bookConfig));
        bundle.Write(FileName(chapter["book_config"]), config);
    }
    // Must follow the block above: the bundle is written when it closes, and only then does the
    // file hold the bytes to be hashed.
    EditFile(bundles + "bundles_list.json", [&](JsonNode& list) { Rehash(list, Book, Files::Read(bundles + Book)); });
    EditFile(folder + "/info_version.json", [&](JsonNode& info) { info.Set("current_version_android", _version); });
    server.UseContent(folder);
}

void StoryTest::Play(const Script::Tasks& tasks, const std::string& bookConfig) {
    Publish({{"part_1_2", tasks}}, bookConfig);
    LaunchToStory();
}

// Starts from the default save in the sample's chapter config, not from published content. `more`
// is merged last and so can override the part and step. The server must have the save before the
// app launches and asks for the player.
void StoryTest::ResumeAt(const std::string& part, int step, const std::string& more) {
    const std::string bundles = SampleContent() + "/android/";
    const JsonNode save = BundleFile(bundles + Book).Read(FileName(ChapterEntry(bundles)["config"]))["default"];
    Merge(save, JsonObject({{"last_part_id", part}, {"last_step_id", step}}));
    Merge(save, JsonNode::Parse(more));
    server.ChangePlayer(JsonObject({{"histories", JsonObject({{Book, save}})}}).ToString());
    LaunchToLibrary();
    OpenBook(Book);
}

// Waits 1.5 seconds before the tap and again after it, so each call takes at least 3 seconds of
// game time.
void StoryTest::TapScene() {
    driver.Wait(SceneComesToRest);
    Tap("story_tap");
    driver.Wait(SceneComesToRest);
}

void StoryTest::TapTo(const std::string& text) {
    TapScene();
    AwaitText(text);
}

void StoryTest::LeaveAndReopen() {
    reader.Tap("story_back");
    // The book's control shows that the library is back; before that there is nothing to open.
    reader.ReadUntil(StoryReader::ControlShows(Book));
    OpenBook(Book);
}

// Gives one value for each record of the event, in the order they are read: an event reported
// twice gives two values, one never reported an empty list.
std::vector<std::string> StoryTest::Reported(const std::string& event, const std::string& parameter) const {
    std::vector<std::string> values;
    for (const JsonNode& record : RecordFile("analytics").ReadAll())
        if (record["name"].Value() == event)
            values.push_back(record["parameters"][parameter].Value());
    return values;
}

} // namespace Fablekit
