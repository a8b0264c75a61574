#include "StoryCheck.h"

#include <set>

namespace Fablekit::Pack {
namespace {

/// A task's key whose value must be listed in a table of the book's configuration or of its catalogue entry.
struct Reference {
    const char* task;
    const char* key;
    const char* table;
};

constexpr Reference References[] = {
    {"set_bg", "image", "backgrounds"},         {"change_bg", "image", "backgrounds"},
    {"play_sound", "sound", "sounds"},          {"show_item", "image", "images"},
    {"show_photo", "image", "photos"},          {"show_audio_message", "id", "audio_messages"},
    {"other_hero_dialog", "hero_id", "actors"}, {"meet_girl", "id", "girls"},
    {"reward_player", "reward_id", "rewards"},  {"force_change_outfit", "id", "clothes"},
    {"force_change_head", "id", "heads"},       {"force_change_character", "id", "characters"},
};

/// The reader would keep the last of two parts of one id in silence, and a jump could not tell them apart.
Json ReadScenario(const Path& file) {
    std::set<std::string> parts;
    return ReadObject(file, [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key && !parts.insert(parsed.get<std::string>()).second)
            throw FileError(file, "the part " + parsed.dump() + " is given twice");
        return true;
    });
}

class StoryCheck {
public:
    StoryCheck(const ChapterFiles& files, const Json& book)
        : _files(files), _book(book), _scenario(ReadScenario(files.scenario)), _config(ReadObject(files.bookConfig)) {
        for (const Path& file : files.texts)
            _texts.emplace_back(file, ReadObject(file));
    }

    void CheckScenario() const {
        for (const auto& part : _scenario.items()) {
            if (!part.value().is_array())
                throw FileError(_files.scenario, "the part \"" + part.key() + "\" is not a list of tasks");
            for (const Json& task : part.value())
                CheckTask(task);
        }
    }

    void CheckConfig(const Bundle& bundle) const {
        for (const Json& path : Optional(_config, "characters"))
            bundle.SourceOf(AssetName(path) + ".preset", _files.bookConfig);
        for (const Json& path : Optional(_config, "sounds"))
            if (!bundle.HasClip(AssetName(path)))
                throw FileError(_files.bookConfig, "the sound " + path.dump() + " is missing");
        for (const Json& actor : Optional(_config, "actors"))
            CheckText(actor.at("name"));
    }

private:
    static std::string AssetName(const std::string& path) { return Path(path).filename(); }

    void CheckTask(const Json& task) const {
        const std::string kind = task.at("task");
        for (const Reference& reference : References)
            if (kind == reference.task)
                CheckListed(task.at(reference.key), reference.table);
        if (kind == "customize" && task.at("type") == "outfit")
            CheckListed(task.at("id"), "customize_task_clothes_sets");
        if (kind == "customize" && task.at("type") == "head")
            CheckListed(task.at("id"), "customize_task_heads_sets");
        if (kind == "goto_part" && !_scenario.contains(task.at("goto").get<std::string>()))
            throw FileError(_files.scenario, "there is no part " + task.at("goto").dump());
        if (task.contains("text"))
            CheckText(task.at("text"));

        for (const Json& answer : Optional(task, "chose")) {
            CheckText(answer.at("chose_id"));
            CheckTask(answer.at("execute"));
        }
        for (const Json& branch : Optional(task, "brunches"))
            CheckTask(branch.at("execute"));
        for (const char* nested : {"branch_true", "branch_false", "default_task", "execute"})
            if (task.contains(nested))
                CheckTask(task.at(nested));
    }

    void CheckListed(const std::string& id, const std::string& table) const {
        if (!Optional(_config, table).contains(id) && !Optional(_book, table).contains(id))
            throw FileError(_files.scenario, "\"" + id + "\" is not among the book's \"" + table + "\"");
    }

    void CheckText(const std::string& key) const {
        for (const auto& [file, table] : _texts)
            if (!Optional(table, key).is_string())
                throw FileError(file, "the text \"" + key + "\" is missing");
    }

    const ChapterFiles& _files;
    const Json& _book;
    Json _scenario;
    Json _config;
    std::vector<std::pair<Path, Json>> _texts;
};

} // namespace

void CheckStory(const ChapterFiles& files, const Json& book, const Bundle& bundle) {
    const StoryCheck check(files, book);
    Reading(files.bookConfig, [&] { check.CheckConfig(bundle); });
    Reading(files.scenario, [&] { check.CheckScenario(); });
}

} // namespace Fablekit::Pack
