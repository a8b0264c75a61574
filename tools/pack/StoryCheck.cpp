/*
 * Checks one chapter of a book against everything its tasks name: parts, answers, texts, pictures,
 * sounds, rewards and faces. CheckStory loads the files into a StoryCheck, then checks the
 * configuration, the catalogue entry and the scenario, and lastly how long the tasks run. The
 * first problem throws and ends the check, while a face that an actor or hero lacks is only added
 * to the warnings. The answers that branches require may come from other chapters, so AddIds must
 * have gathered the ids of the whole book before CheckStory or CheckNamesAcrossChapters uses them.
 */
#include "StoryCheck.h"

#include "RunCheck.h"

#include "Core/Base/BgAnimType.h"
#include "Core/Base/CustomizeType.h"
#include "Core/Configuration/Entities/PartId.h"
#include "Core/Tasks/TaskType.h"
#include "Platform/Base/Math.h"
#include "VemraSDK/Character/EmotionType.h"

#include <functional>
#include <set>

namespace Fablekit::Pack {
namespace {

/// A task's key whose value must be listed in a table of the book's configuration or of its catalogue entry.
struct Reference {
    TaskType task;
    const char* key;
    const char* table;
};

// CheckTask looks up each row whose kind matches. A key that the task leaves out reads as the
// empty text and is looked up as well, so a change_bg without "image" is refused unless the table
// lists an empty id.
constexpr Reference References[] = {
    {TaskType::set_bg, "image", "backgrounds"},         {TaskType::change_bg, "image", "backgrounds"},
    {TaskType::play_sound, "sound", "sounds"},          {TaskType::show_item, "image", "images"},
    {TaskType::show_photo, "image", "photos"},          {TaskType::show_audio_message, "id", "audio_messages"},
    {TaskType::other_hero_dialog, "hero_id", "actors"}, {TaskType::meet_girl, "id", "girls"},
    {TaskType::reward_player, "reward_id", "rewards"},  {TaskType::force_change_outfit, "id", "clothes"},
    {TaskType::force_change_head, "id", "heads"},       {TaskType::force_change_character, "id", "characters"},
};

/// The keys that the app reads of each kind of task besides "task", and of an answer and a branch. It does not see
/// any other, so a misspelt one is lost without a word.
const std::map<TaskType, std::set<std::string>> TaskKeys = [] {
    using enum TaskType;
    const std::set<std::string> none, line{"text"}, face{"text", "emotion"}, id{"id"},
        branches{"branch_true", "branch_false"};
    // Each kind that ParseEnum can return needs a row, even one without keys: CheckTask reads the
    // row with at(), which throws std::out_of_range for a kind that is not here. That is no
    // Json::exception, so Reading would not add the file's name to it.
    return std::map<TaskType, std::set<std::string>>{
        {input_your_hero_name, line},
        {save, none},
        {hero_dialog, face},
        {narrator_dialog, line},
        {tutorial_dialog, line},
        {other_hero_dialog, {"text", "emotion", "hero_id"}},
        {play_sound, {"sound"}},
        {stop_sounds, none},
        {hero_dialog_chose, {"text", "emotion", "chose"}},
        {play_animation, {"animation"}},
        {set_bg, {"image"}},
        {change_bg, {"image", "color", "anim_type"}},
        {auto_check_premium, branches},
        {complete_chapter, none},
        {goto_part, {"goto"}},
        {continue_part, none},
        {force_change_outfit, id},
        {force_change_head, id},
        {force_change_character, id},
        {reward_player, {"reward_id"}},
        {show_item, {"text", "image"}},
        {show_photo, {"image"}},
        {customize, {"type", "id", "default_id"}},
        {lock_customize, none},
        {unlock_customize, none},
        {options_check, {"brunches", "default_task"}},
        {empty_task, none},
        {interrupt, none},
        {unforce_change_outfit, none},
        {unforce_change_head, none},
        {check_idfa, branches},
        {ask_idfa, branches},
        {meet_girl, id},
        {check_tutorial, none},
        {check_config, {"key", "expected", "execute"}},
        {show_audio_message, id},
    };
}();
const std::set<std::string> AnswerKeys{"chose_id", "execute"};
const std::set<std::string> BranchKeys{"required", "execute"};

/// The kinds whose line shows a face, which the app reads before it builds the line.
constexpr TaskType Faces[] = {TaskType::hero_dialog, TaskType::other_hero_dialog, TaskType::hero_dialog_chose};
/// The kinds that the app skips when they have no text to show.
constexpr TaskType Lines[] = {TaskType::hero_dialog, TaskType::narrator_dialog, TaskType::other_hero_dialog,
                              TaskType::hero_dialog_chose};
/// The kinds that show their text on a card, which would be empty without it.
constexpr TaskType Cards[] = {TaskType::show_item};

/// A key that is absent reads as the empty text, as the app reads it.
std::string TextOf(const Json& task, const char* key) {
    // A number or a truth value is taken as its JSON text, so "text": 5 asks for the text named
    // "5".
    const Json& value = Optional(task, key);
    return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
}

bool HasFace(const Json& preset, const std::string& emotion) {
    // An entry that names the emotion but has an empty "image" does not count, and the search goes
    // on to the next one.
    for (const Json& face : Optional(preset, "emotions"))
        if (TextOf(face, "emotion") == emotion && !TextOf(face, "image").empty())
            return true;
    return false;
}

/// "CHAPTER_PART", two numbers, which the wardrobe compares with the part that the reader is in.
bool IsChapterAndPart(const Json& value) {
    // PartId::Place reads the end of a part's id, so "3_12" is passed on as "_3_12". The count of
    // underscores comes first, since "park_3_12" would otherwise pass by its ending.
    return value.is_string() && std::ranges::count(value.get<std::string>(), '_') == 1 &&
           PartId::Place("_" + value.get<std::string>());
}

/// Whether the part cannot go on past this task: it jumps, ends the chapter, or branches only to such tasks.
bool Closes(const Json& task) {
    // A task that is absent or of an unknown kind falls to empty_task and does not close, so an
    // options_check without "default_task" leaves the part open.
    const auto kind = ParseEnum<TaskType>(TextOf(task, "task"));
    const auto all = [](const Json& list, const char* key) {
        // all_of is true of an empty list, so a choice without answers has to be ruled out first:
        // it offers no jump at all.
        return !list.empty() && std::ranges::all_of(list, [key](const Json& each) { return Closes(each.at(key)); });
    };
    switch (kind.value_or(TaskType::empty_task)) {
    case TaskType::goto_part:
    case TaskType::complete_chapter:
        return true;
    case TaskType::hero_dialog_chose:
        return all(Optional(task, "chose"), "execute");
    case TaskType::options_check:
        // The default task is what runs when no branch fits, so it must close in any case; with no
        // branches at all it decides alone.
        return Closes(Optional(task, "default_task")) &&
               std::ranges::all_of(Optional(task, "brunches"),
                                   [](const Json& branch) { return Closes(branch.at("execute")); });
    case TaskType::auto_check_premium:
        return Closes(Optional(task, "branch_true")) && Closes(Optional(task, "branch_false"));
    // Kinds that may run a nested task or pass it over end up here too. A check_config whose
    // "execute" jumps does not close the part, because the jump depends on the value it finds.
    default:
        return false;
    }
}

class StoryCheck {
public:
    // The object keeps references to the files, the book, the bundle and the warnings, which must
    // outlive it. The scenario and the configuration are read in the initialisers, so that the
    // body can already go through the configuration's heroes.
    StoryCheck(const ChapterFiles& files, const Json& book, const Bundle& bundle, Warnings& warnings)
        : _files(files), _book(book), _bundle(bundle), _warnings(warnings), _scenario(ReadObject(files.scenario)),
          _config(ReadObject(files.bookConfig)) {
        for (const Path& file : files.texts)
            _texts.emplace_back(file, ReadObject(file));
        // A hero's preset is found by the last piece of the path in "characters": "heroes/anna"
        // leads to "anna.preset". The presets are read once here, since CheckFace goes through
        // them for each line of the hero.
        for (const auto& hero : Optional(_config, "characters").items())
            _heroes.emplace_back(hero.key(),
                                 ReadObject(bundle.SourceOf(AssetName(hero.value()) + ".preset", files.bookConfig)));
    }

    void CheckScenario() const {
        for (const auto& part : _scenario.items()) {
            // The place grows on the way down, as in: part "park_2_1", task 4, answer "go_2_a".
            // Tasks and branches are counted from 1 in it.
            const std::string where = "part \"" + part.key() + "\"";
            if (!part.value().is_array())
                Fail(where, "it is not a list of tasks");
            // In chapter 2 the id "park_2_5" passes, while "park_3_5" is refused, since its number
            // belongs to another chapter.
            if (const auto place = PartId::Place(part.key()); !place || place->first != _files.index)
                Fail(where, "its id does not end in \"_" + std::to_string(_files.index) +
                                "_PART\", the chapter's number and the part's, which the app reads it by");
            for (size_t step = 0; step < part.value().size(); ++step)
                CheckTask(part.value()[step], where + ", task " + std::to_string(step + 1));
            // This comes after the tasks were checked, because Closes reads "execute" with at(),
            // and CheckTask has by then refused each answer and branch without one. The test for
            // an empty part must come first, as back() needs an element.
            if (part.value().empty() || !Closes(part.value().back()))
                Fail(where, "it ends without a jump, a choice whose answers all jump, or \"complete_chapter\"; the app "
                            "would go on into the next part");
        }
    }

    // Runs under Reading with the book's configuration as the file to blame, so a missing "name"
    // of an actor is reported there. Problems of the chapter's configuration and of the item list
    // throw with their own files.
    void CheckConfig() const {
        for (const Json& path : Optional(_config, "sounds"))
            if (!_bundle.HasClip(AssetName(path)))
                throw FileError(_files.bookConfig, "the sound " + path.dump() + " is missing");
        for (const Json& actor : Optional(_config, "actors"))
            CheckText(actor.at("name"), _files.bookConfig, "the actors");
        // The wardrobe names and describes each outfit, hairstyle and hero it offers, and names each style.
        for (const char* table : {"clothes", "heads", "characters"})
            for (const auto& item : Optional(_config, table).items())
                for (const std::string& key : {item.key(), item.key() + "_descr"})
                    CheckText(key, _files.bookConfig, std::string("\"") + table + "\"");
        for (const char* table : {"clothes_sets", "heads_sets"})
            for (const auto& style : Optional(_config, table).items())
                CheckText(style.key(), _files.bookConfig, std::string("\"") + table + "\"");
        // The line of a narrator and of the hero shows these names.
        if (const std::string narrator = TextOf(_config, "narrator_name"); !narrator.empty())
            CheckText(narrator, _files.bookConfig, "\"narrator_name\"");
        // An empty or absent value under "default" passes each of the checks on it below; only a
        // name that is given must exist.
        const Json start = ReadObject(_files.chapterConfig);
        const Json& save = Optional(start, "default");
        if (const std::string hero = TextOf(save, "hero_name"); !hero.empty())
            CheckText(hero, _files.chapterConfig, "\"hero_name\"");
        // A new reader starts with these, and would start without what the book lacks.
        for (const auto& [key, table] : {std::pair{"last_hero_id", "characters"},
                                         {"last_hero_cloth_id", "clothes"},
                                         {"last_hero_head_id", "heads"},
                                         {"last_bg_image", "backgrounds"},
                                         {"last_sound", "sounds"}})
            if (const std::string id = TextOf(save, key); !id.empty() && !Listed(id, table))
                throw FileError(_files.chapterConfig, std::string("\"") + key + "\" \"" + id +
                                                          "\" is not among the book's \"" + table + "\"");
        // "__default" is let through without a part of that name. Any other id must be a part of
        // this chapter, not just of the book.
        if (const std::string part = TextOf(save, "last_part_id");
            !part.empty() && part != "__default" && !_scenario.contains(part))
            throw FileError(_files.chapterConfig, "\"last_part_id\": the chapter has no part \"" + part + "\"");
        // This goes over the "clothes" table, and the loops after it make sure that the sets hold
        // only items of their tables. Together they give each outfit of a set a picture.
        CheckOutfitPictures();
        // An item that is not priced would be free, and an outfit without a price has no picture either.
        for (const auto& [sets, table] : {std::pair{"clothes_sets", "clothes"},
                                          {"customize_task_clothes_sets", "clothes"},
                                          {"heads_sets", "heads"},
                                          {"customize_task_heads_sets", "heads"}})
            for (const auto& set : Optional(_config, sets).items())
                for (const Json& item : set.value())
                    if (!Optional(_config, table).contains(item.get<std::string>()))
                        throw FileError(_files.bookConfig, std::string("\"") + sets + "\": \"" + set.key() +
                                                               "\" holds " + item.dump() +
                                                               ", which is not among the book's \"" + table + "\"");
        // The wardrobe never offers an item whose first part it cannot read.
        for (const char* mapping : {"min_level_availability_outfits_mapping", "min_level_availability_hairs_mapping"})
            for (const auto& item : Optional(_config, mapping).items())
                if (!IsChapterAndPart(item.value()))
                    throw FileError(_files.bookConfig, std::string("\"") + mapping + "\": \"" + item.key() +
                                                           "\" is offered after " + item.value().dump() +
                                                           ", which is not \"CHAPTER_PART\", and the wardrobe would "
                                                           "never offer it");
    }

    void CheckChapter(const Json& chapter) const {
        // An empty or absent id passes, so a chapter need not name a default background or sound.
        const auto check = [&](const char* key, const char* table) {
            if (const std::string id = TextOf(chapter, key); !id.empty() && !Listed(id, table))
                throw FileError(_files.catalogue, "the chapter \"" + _files.chapterId + "\": its \"" + key + "\" \"" +
                                                      id + "\" is not among the book's \"" + table + "\"");
        };
        check("default_bg_image", "backgrounds");
        check("default_sound", "sounds");
    }

private:
    static std::string AssetName(const std::string& path) { return Path(path).filename(); }

    // Callers count on this not returning: CheckTask uses *kind right after the call that refuses
    // an unknown kind.
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw FileError(_files.scenario, where + ": " + problem);
    }

    void Warn(const std::string& where, const std::string& problem) const {
        _warnings.push_back(_files.scenario.string() + ": " + where + ": " + problem);
    }

    // Checks one task and then, by calling itself, the tasks nested in its answers, branches and
    // single sub-tasks, at whatever depth. The shape of a value is tested before its members are
    // read, so that the report names the task and not just a JSON type error.
    void CheckTask(const Json& task, const std::string& where) const {
        if (!task.is_object())
            Fail(where, "a task is an object");
        const std::string name = TextOf(task, "task");
        const auto kind = ParseEnum<TaskType>(name);
        // Must come before all the tests that read *kind, and before the lookup in TaskKeys.
        if (!kind)
            Fail(where, "the app knows no task \"" + name + "\", and would skip it");
        if (std::ranges::count(Faces, *kind))
            CheckFace(task, *kind, where);
        if (*kind == TaskType::customize && !ParseEnum<CustomizeType>(TextOf(task, "type")))
            Fail(where, "\"" + TextOf(task, "type") + "\" is no kind of look, and the app would skip the task");
        // From here on a task holds only keys of its kind, so the later tests for "text", "chose"
        // or "execute" need not ask again whether the kind reads them.
        CheckKeys(task, TaskKeys.at(*kind), where);
        if (std::ranges::count(Lines, *kind) && TextOf(task, "text").empty())
            Fail(where, "the line has no \"text\", and the app would skip it");
        if (std::ranges::count(Cards, *kind) && TextOf(task, "text").empty())
            Fail(where, "the card has no \"text\", and the app would show it empty");
        if (*kind == TaskType::reward_player)
            CheckPaidOnce(TextOf(task, "reward_id"), where);
        if (*kind == TaskType::change_bg)
            CheckTransition(task, where);

        // Goes through the whole table without stopping at a match, so one kind may have several
        // rows, each with a key of its own.
        for (const Reference& reference : References)
            if (*kind == reference.task)
                CheckListed(TextOf(task, reference.key), reference.table, where);
        // The "id" of a customize task names a set and not a single item; CheckConfig has already
        // looked at the items inside the sets. Other kinds of look have no table to compare with
        // here.
        if (*kind == TaskType::customize && TextOf(task, "type") == "outfit")
            CheckListed(TextOf(task, "id"), "customize_task_clothes_sets", where);
        if (*kind == TaskType::customize && TextOf(task, "type") == "head")
            CheckListed(TextOf(task, "id"), "customize_task_heads_sets", where);
        // The target is looked up in this chapter's scenario alone, so a jump into another chapter
        // is refused even when the book has such a part.
        if (*kind == TaskType::goto_part && !_scenario.contains(TextOf(task, "goto")))
            Fail(where, "there is no part \"" + TextOf(task, "goto") + "\"");
        // An absent text passes here, since the kinds that cannot do without one were refused
        // above. A tutorial_dialog without "text" therefore goes through.
        if (task.contains("text"))
            CheckText(TextOf(task, "text"), _files.scenario, where);

        // The app skips a task whose answers or branches are not a list, and takes a branch always when what it
        // requires is not one.
        for (const char* list : {"chose", "brunches"})
            if (!Optional(task, list).is_null() && !task.at(list).is_array())
                Fail(where, std::string("\"") + list + "\" is not a list, and the app would skip the task");
        // An absent list is a null and gives no rounds. The test above matters for the rest:
        // iterating over a plain JSON value, such as a string, yields that value itself as a
        // single element.
        for (const Json& answer : Optional(task, "chose")) {
            const std::string id = TextOf(answer, "chose_id");
            const std::string mark = PartId::OptionMark(_files.index);
            // The mark may stand anywhere in the id, as this is a search and not a comparison of
            // the ending.
            if (id.find(mark) == std::string::npos)
                Fail(where, "the answer \"" + id + "\" lacks \"" + mark +
                                "\", the chapter's number, so restarting the chapter would not forget it");
            // The id of an answer is also the key of its text, so it must be in each of the text
            // tables.
            CheckText(id, _files.scenario, where);
            CheckKeys(answer, AnswerKeys, where + ", answer \"" + id + "\"");
            // An answer without "execute" hands a null down, which is refused as "a task is an
            // object".
            CheckTask(Optional(answer, "execute"), where + ", answer \"" + id + "\"");
        }
        const Json& branches = Optional(task, "brunches");
        for (size_t branch = 0; branch < branches.size(); ++branch) {
            const std::string place = where + ", branch " + std::to_string(branch + 1);
            CheckKeys(branches[branch], BranchKeys, place);
            const Json& required = Optional(branches[branch], "required");
            // An absent "required" is allowed. Testing for strings here keeps get<std::string>()
            // in the loop below from throwing a type error that would not tell the branch.
            if (!required.is_null() && !(required.is_array() && std::ranges::all_of(required, &Json::is_string)))
                Fail(place, "\"required\" is not a list of answers, and the app would take the branch always");
            // The answers of all chapters gathered for the book count, because a branch may depend
            // on a choice made in an earlier chapter.
            for (const Json& id : required)
                if (!_files.book.answers.contains(id.get<std::string>()))
                    Fail(place, "no chapter of the book has the answer " + id.dump() +
                                    ", and the app would never take the branch");
            CheckTask(Optional(branches[branch], "execute"), place);
        }
        // These keys hold one task each, not a list, so it is checked directly and the key is
        // added to the place.
        for (const char* nested : {"branch_true", "branch_false", "default_task", "execute"})
            if (task.contains(nested))
                CheckTask(task.at(nested), where + ", \"" + nested + "\"");
    }

    void CheckKeys(const Json& object, const std::set<std::string>& known, const std::string& where) const {
        // An answer or branch that is not an object is left to the CheckTask call that follows,
        // which finds no "execute" in it and refuses it.
        if (!object.is_object())
            return;
        // "task" is allowed for every object, which is why no set of keys lists it.
        for (const auto& member : object.items())
            if (member.key() != "task" && !known.contains(member.key()))
                Fail(where, "the app reads no key \"" + member.key() + "\" here, and would go on without it");
    }

    /// The profile keeps a taken reward by its id alone, so a second chapter that pays it would pay nothing.
    void CheckPaidOnce(const std::string& reward, const std::string& where) const {
        // Without a map of rewards there is nothing to compare with, and the check is left out.
        if (!_files.rewards)
            return;
        // The map outlives this chapter's check and keeps the first chapter to pay each reward. If
        // "one" pays "ring", a second "ring" in "one" passes, because a reader may meet either
        // task on different ways, but a "ring" in "two" is refused.
        const auto [payer, added] = _files.rewards->try_emplace(reward, _files.chapterId);
        if (!added && payer->second != _files.chapterId)
            Fail(where, "the reward \"" + reward + "\" is also paid in the chapter \"" + payer->second +
                            "\", and a reader who took it there would take nothing here");
    }

    // Both keys may be left out; only a value that is given and cannot be read is refused.
    void CheckTransition(const Json& task, const std::string& where) const {
        if (const std::string type = TextOf(task, "anim_type"); !type.empty() && !ParseEnum<BgAnimType>(type))
            Fail(where, "the app knows no \"anim_type\" \"" + type + "\", and would fade through the colour instead");
        if (const std::string color = TextOf(task, "color"); !color.empty() && !Color::ParseHtml(color))
            Fail(where, "\"" + color + "\" is no colour, and the app would fade through black");
    }

    void CheckFace(const Json& task, TaskType kind, const std::string& where) const {
        const std::string emotion = TextOf(task, "emotion");
        // An unknown emotion is an error, as the line would be lost, while a known one without a
        // picture only warns further down, as the line is still shown.
        if (!ParseEnum<EmotionType>(emotion))
            Fail(where, "the app knows no emotion \"" + emotion + "\", and would skip the whole line");
        // This emotion asks for no picture, so no preset has to have it.
        if (emotion == NameOf(EmotionType::none))
            return;
        const auto lacking = [&](const std::string& who, const Json& preset) {
            if (!HasFace(preset, emotion))
                Warn(where, who + " has no face \"" + emotion + "\", and shows \"neutral\" in its place");
        };
        // A line of the hero does not say which hero speaks it, so the face is looked for in the
        // presets of all the book's heroes, and each that lacks it gives a warning of its own.
        if (kind != TaskType::other_hero_dialog) {
            // An actor without a preset in the map gives no warning here. Whether "hero_id" is
            // listed at all is tested later, by its row in References.
            for (const auto& [hero, preset] : _heroes)
                lacking("the hero \"" + hero + "\"", preset);
        } else if (const auto actor = _files.actors.find(TextOf(task, "hero_id")); actor != _files.actors.end()) {
            lacking("the actor \"" + actor->first + "\"", actor->second);
        }
    }

    bool Listed(const std::string& id, const std::string& table) const {
        // Either place is enough: the book's configuration or its catalogue entry. A table that is
        // absent from one of them simply contains nothing.
        return Optional(_config, table).contains(id) || Optional(_book, table).contains(id);
    }

    void CheckListed(const std::string& id, const std::string& table, const std::string& where) const {
        if (!Listed(id, table))
            Fail(where, "\"" + id + "\" is not among the book's \"" + table + "\"");
    }

    void CheckText(const std::string& key, const Path& neededBy, const std::string& where) const {
        // Each text table must have the key, so a text that one language lacks is refused although
        // the others have it. The error names the table's file, where the text has to be added;
        // `neededBy` appears only in the message.
        for (const auto& [file, table] : _texts)
            if (const char* lack = TextLack(table, key))
                throw FileError(file, "the text \"" + key + "\" is " + lack + ", which " +
                                          neededBy.filename().string() + " needs in " + where);
    }

    /// The wardrobe and the hero show an outfit from the atlas that the book's item list gives for it.
    void CheckOutfitPictures() const {
        std::map<std::string, std::string> atlases;
        const Json items = ReadObject(_files.characterItems);
        // The caller's Reading would blame the book's configuration for an item without "id" or
        // "atlas_id". This inner one catches it first, and the FileError it throws passes through
        // the outer one unchanged.
        Reading(_files.characterItems, [&] {
            for (const Json& item : Optional(items, "clothes"))
                atlases[item.at("id")] = item.at("atlas_id");
        });
        // Goes by the configuration's outfits, so items in the list that the book does not offer
        // are ignored. When an id is listed twice, the last atlas counts.
        for (const auto& outfit : Optional(_config, "clothes").items()) {
            const auto atlas = atlases.find(outfit.key());
            if (atlas == atlases.end())
                throw FileError(_files.characterItems, "the outfit \"" + outfit.key() + "\" has no atlas");
            // Sprites are known by atlas and name: the outfit "coat" in the atlas "winter" is
            // looked up as "winter.atlas/coat".
            if (!_bundle.HasSprite(atlas->second + ".atlas/" + outfit.key()))
                throw FileError(_files.characterItems,
                                "the atlas \"" + atlas->second + "\" has no picture \"" + outfit.key() + "\"");
        }
    }

    const ChapterFiles& _files;
    const Json& _book;
    const Bundle& _bundle;
    Warnings& _warnings;
    Json _scenario;
    Json _config;
    std::vector<std::pair<Path, Json>> _texts;
    // Each hero's id with its preset, in the order of "characters".
    std::vector<std::pair<std::string, Json>> _heroes;
};

} // namespace

void AddIds(const Path& scenario, BookIds& ids) {
    // Needs a std::function because the lambda calls itself by name. It looks into every object
    // and list of a part, whatever the key, so it also finds answers nested in branches and in
    // other answers.
    const std::function<void(const Json&)> addAnswers = [&](const Json& value) {
        if (const Json& id = Optional(value, "chose_id"); id.is_string())
            ids.answers.insert(id.get<std::string>());
        // Plain values must be left out: iterating over a string or number yields that same value,
        // and the walk would never end.
        for (const Json& inner : value)
            if (inner.is_structured())
                addAnswers(inner);
    };
    const Json parts = ReadObject(scenario);
    for (const auto& part : parts.items()) {
        // Adds to what earlier chapters have put into `ids`; an id met again changes nothing if
        // the collection holds it once.
        ids.parts.insert(part.key());
        addAnswers(part.value());
    }
}

// Call this when AddIds has gone through all chapters of the book. Earlier, a part or answer of a
// chapter not yet added would be refused as unknown.
void CheckNamesAcrossChapters(const Path& file, const BookIds& ids) {
    const Json config = ReadObject(file);
    Reading(file, [&] {
        for (const auto& part : Optional(config, "wardrobe_backgrounds_for_parts").items())
            if (!ids.parts.contains(part.key()))
                throw FileError(file, "\"wardrobe_backgrounds_for_parts\": the book has no part \"" + part.key() +
                                          "\", and the wardrobe would never show it");
        // An answer that is not the one priced would be free.
        for (const auto& option : Optional(config, "options").items())
            if (!ids.answers.contains(option.key()))
                throw FileError(file, "\"options\": no chapter of the book has the answer \"" + option.key() +
                                          "\" that is priced");
        for (const Json& option : Optional(config, "ads_options"))
            if (!option.is_string() || !ids.answers.contains(option.get<std::string>()))
                throw FileError(file, "\"ads_options\": no chapter of the book has the answer " + option.dump());
    });
}

void CheckStory(const ChapterFiles& files, const Json& book, const Bundle& bundle, Warnings& warnings) {
    // Each step has a Reading of its own, so that a missing key or a value of the wrong kind is
    // blamed on the file which that step goes through.
    const StoryCheck check = Reading(files.bookConfig, [&] { return StoryCheck(files, book, bundle, warnings); });
    Reading(files.bookConfig, [&] { check.CheckConfig(); });
    Reading(files.catalogue, [&] { check.CheckChapter(files.chapter); });
    Reading(files.scenario, [&] { check.CheckScenario(); });
    // Comes after CheckScenario, since it takes an unknown task for one that does nothing and
    // passes over jumps to unknown parts. Both have been refused by now, so the lengths it
    // measures are those of the real story.
    Reading(files.scenario, [&] { CheckRuns(files.scenario, ReadObject(files.scenario)); });
}

} // namespace Fablekit::Pack
