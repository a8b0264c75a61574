/*
 * Turns a source folder into bundles held in memory and a JSON list that names them, ending with a
 * FileError at content that the app could not use. Run checks the configuration and the catalogue
 * against each other, packs the shared tables and covers, then goes through the books one by one.
 * Bundles enter the library through Seal, which names and hashes them and answers their list
 * entry. Assets and character presets are remembered by path from book to book, so a chapter's
 * check relies on its assets having been packed first. The limits on the whole list are checked
 * last, when nothing more is added to it.
 */
#include "Library.h"

#include "Bundle.h"
#include "LibraryCheck.h"
#include "Platform/Assets/AssetBundle.h"
#include "StoryCheck.h"
#include "VemraSDK/BooksBundlesSystem/ContentLimits.h"
#include "VemraSDK/Player/Entities/GirlRelationshipData.h"

#include <QFile>
#include <algorithm>
#include <optional>
#include <set>

namespace Fablekit::Pack {
namespace {

// Portraits count from zero: the avatar path "girls/ann" stands for "girls/ann_0", "girls/ann_1"
// and "girls/ann_2".
constexpr int GirlPortraitCount = 3;
/// What the path of an asset may name: a picture, or an actor's folder.
constexpr const char* AssetEndings[] = {".svg", ".png", ".jpg", ""};
constexpr const char* NotAnAsset = "an asset is a folder, or a picture ending in .svg, .png or .jpg";
constexpr const char* NotTheSameName = "a path names its file exactly, in the same capitals";
/// The covers of a large library are spread over several bundles of at most this much each, which stay well within
/// what one download and one bundle may take.
constexpr uint64_t MostCoverBytes = 64 << 20;
const std::string CoversBundle = "atlases";
constexpr size_t GirlLevelsPerLine = 2;

/// The catalogue may put folders before the name of a book's text asset.
std::string JsonEntry(const std::string& path) { return Path(path).filename().string() + ".json"; }

// Keeps a name from leading out of the folder it is joined to: joining an absolute path would
// replace the folder, and ".." would climb out of it. "a/b" passes, while "/a", "../a", "a/./b",
// "a/" and an empty name do not.
bool StaysInside(const Path& name) {
    return name.is_relative() && name.has_filename() &&
           std::ranges::none_of(name, [](const Path& step) { return step == ".." || step == "."; });
}

/// The assets that a book's configuration names by path.
std::set<std::string> AssetPaths(const Json& config) {
    // A set, since actors and tables may name one path several times and the chapter should list
    // its bundle once. Where the key is missing, an empty path goes in and is taken out at the
    // end.
    std::set<std::string> paths{config.value("wardrobe_background", "")};
    for (const char* table : {"backgrounds", "images", "wardrobe_backgrounds_for_parts"})
        for (const Json& path : Optional(config, table))
            paths.insert(path.get<std::string>());
    for (const Json& actor : Optional(config, "actors"))
        paths.insert(actor.value("character_preset", ""));
    // An actor without a preset leaves an empty path too. It is dropped here without a word, and
    // PackChapter reports the actor when it finds no preset for it.
    paths.erase("");
    return paths;
}

// The icons may be left out, but each girl must have both her paths: at() throws where one is
// missing.
std::set<std::string> GirlPicturePaths(const Json& book) {
    std::set<std::string> paths;
    for (const Json& icon : Optional(book, "girls_icons"))
        paths.insert(icon.get<std::string>());
    for (const Json& girl : Optional(book, "girls")) {
        paths.insert(girl.at("background_path").get<std::string>());
        for (int portrait = 0; portrait < GirlPortraitCount; ++portrait)
            paths.insert(girl.at("avatar_path").get<std::string>() + "_" + std::to_string(portrait));
    }
    return paths;
}

// Serves for one packing: the library and the maps of assets gather state as it goes, and Run
// gives the library away.
class Packer {
public:
    Packer(const Path& source, Rasteriser& rasteriser)
        : _source(source), _catalogueFile(source / "stories_list.json"), _rasteriser(rasteriser) {}

    // Can be called only on a packer that is about to go, because it moves the library out at the
    // end and leaves the packer empty.
    Library Run() && {
        const Json catalogue = ReadObject(_catalogueFile);
        const Path configFile = _source / "config.json";
        const Json config = ReadObject(configFile);
        // The order matters: CheckFinishedBooks looks up each listed book with catalogue.at(), so
        // CheckBooksNamed has to have refused unknown ids before it, with a message that says
        // where the id stands.
        Reading(configFile, [&] {
            CheckBooksNamed(config, catalogue);
            CheckFinishedBooks(configFile, config, catalogue);
            CheckInterfaceTables(_source, config, _library.warnings);
        });
        Json& list = _library.list;
        list["config"] = Seal("config", Gather(_source / "config.json"));
        list["stories_list"] = Seal("stories_list", Gather(_catalogueFile));
        // Pushing onto a key that does not exist yet makes it an array, so "localization" is a
        // list of one entry, while "config" and "stories_list" are single entries.
        list["localization"].push_back(Seal("localization", Gather(_source / "localization")));
        // Assigned before any book is packed, because PackBook appends the girls' pictures to this
        // same array, and a later assignment would drop them.
        list["atlases"] = PackCovers(catalogue);
        Reading(_catalogueFile, [&] {
            CheckCataloguePrices(_catalogueFile, catalogue);
            CheckGifts(_catalogueFile, catalogue, _library.warnings);
            CheckChapterLanguages(_catalogueFile, catalogue);
            CheckLibraryTexts(catalogue);
            CheckAudioMessages(catalogue);
        });
        for (const auto& book : catalogue.items())
            Reading(_catalogueFile, [&] { PackBook(book.key(), book.value()); });
        // Has to come after the last book, since it counts the entries and measures the text of
        // the finished list.
        CheckStart();
        return std::move(_library);
    }

private:
    // Takes a single file such as config.json as well as a folder. Presets are checked here,
    // before the bundle can be sealed. Covers and photos are built as atlases and do not pass
    // through here.
    Bundle Gather(const Path& source) {
        Bundle bundle(_rasteriser);
        bundle.Add(source);
        bundle.CheckPresets();
        return bundle;
    }

    /// The app leaves off its shelves, and cannot start, a book that the catalogue lacks.
    void CheckBooksNamed(const Json& config, const Json& catalogue) const {
        // The file is a parameter because ids come from both config.json and the catalogue, and
        // the error should name the one that the author has to edit.
        const auto check = [&](const std::string& id, const std::string& where, const Path& file) {
            if (!catalogue.contains(id))
                throw FileError(file, where + " names the book \"" + id + "\", which stories_list.json lacks");
        };
        for (const auto& language : Optional(config, "languages").items()) {
            // Ends in an open quotation mark that the name of the key closes, giving for instance:
            // the language "en": "available_books".
            const std::string where = "the language \"" + language.key() + "\": \"";
            if (const Json& starter = Optional(language.value(), "default_book"); !starter.is_null())
                check(starter, where + "default_book\"", _source / "config.json");
            for (const char* list :
                 {"available_books", "finished_books", "library_first_shelf", "library_second_shelf"})
                for (const Json& id : Optional(language.value(), list))
                    check(id, where + list + "\"", _source / "config.json");
        }
        // A girl's window, her rewards and the store open a mini-story at the chapter named after it.
        const auto checkStory = [&](const std::string& id, const std::string& where) {
            // Comes before the look at the chapters, as catalogue.at() would throw on an unknown
            // id without telling who names it. A story "beach" then needs a chapter "beach_ch1".
            check(id, where, _catalogueFile);
            if (!Optional(catalogue.at(id), "chapters").contains(id + "_ch1"))
                throw FileError(_catalogueFile, "the mini-story \"" + id + "\" has no chapter \"" + id +
                                                    "_ch1\", at which the app opens it");
        };
        // A mini-story is reached in several ways, and each is checked: by its own mark, by
        // another book's list, by a girl's "ministory_id", and by the rewards of her levels.
        for (const auto& book : catalogue.items()) {
            if (Optional(book.value(), "is_mini_story") == true)
                checkStory(book.key(), "the book \"" + book.key() + "\"");
            for (const Json& id : Optional(book.value(), "ministories"))
                checkStory(id, "the book \"" + book.key() + "\": \"ministories\"");
            for (const auto& girl : Optional(book.value(), "girls").items()) {
                const std::string who = "the girl \"" + girl.key() + "\"";
                if (const Json& story = Optional(girl.value(), "ministory_id"); !story.is_null())
                    checkStory(story, who);
                CheckLevels(girl.value(), book.value(), who, checkStory);
            }
        }
    }

    /// The server hands a girl's levels to the app in the profile, which the app cannot read with a reward it does not
    /// know, and so cannot sign in; the reward of a photo or a story opens it.
    template <class CheckStory>
    void CheckLevels(const Json& girl, const Json& book, const std::string& who, const CheckStory& checkStory) const {
        // A girl without levels gives null, whose size is zero, so nothing is checked. Messages
        // count levels from one, though the array counts from zero.
        const Json& levels = Optional(girl, "levels");
        for (size_t level = 0; level < levels.size(); ++level) {
            const std::string where = who + ", level " + std::to_string(level + 1);
            const std::string type = levels[level].value("reward_type", "");
            const std::string id = levels[level].value("reward_id", "");
            const auto reward = ParseEnum<GirlUpgradeRewardType>(type);
            if (!reward)
                throw FileError(_catalogueFile, where + ": the app knows no \"reward_type\" \"" + type +
                                                    "\", and could not read the profile");
            // The photo must belong to the book in which the girl stands; one of another book does
            // not count. A reward without an id is looked up as an empty name, and so is refused
            // unless the book has such a photo.
            if (*reward == GirlUpgradeRewardType::photo && !Optional(book, "photos").contains(id))
                throw FileError(_catalogueFile,
                                where + ": the photo \"" + id + "\" is not among her book's \"photos\"");
            if (*reward == GirlUpgradeRewardType::story) {
                // The reward names the chapter and not the story. Checking the ending first also
                // makes sure that there are four characters to cut off below.
                if (!id.ends_with("_ch1"))
                    throw FileError(_catalogueFile,
                                    where + ": the story \"" + id + "\" is not a mini-story's \"ID_ch1\"");
                // "beach_ch1" has nine characters, so the first five are kept and the story
                // "beach" is checked.
                checkStory(id.substr(0, id.size() - 4), where);
            }
        }
    }

    /// The library and the book card show these texts of each book and chapter, and the girls' windows her name; each
    /// shows empty where the language's table lacks it.
    void CheckLibraryTexts(const Json& catalogue) const {
        for (const Path& file : Children(_source / "localization")) {
            const std::string name = file.filename().string();
            const bool library = name.starts_with("library_localization_");
            if (!library && !name.starts_with("ui_localization_"))
                continue;
            const Json table = ReadObject(file);
            // TextLack answers null for a text that is there, and otherwise the word for what is
            // wrong with it, which goes into the message.
            const auto need = [&](const std::string& key, const std::string& what) {
                if (const char* lack = TextLack(table, key))
                    throw FileError(file, "the text \"" + key + "\" is " + lack +
                                              ", which stories_list.json needs for " + what);
            };
            for (const auto& book : catalogue.items()) {
                const std::string what = "the book \"" + book.key() + "\"";
                if (!library) {
                    // An interface table is asked only for the girls' texts; the names of books
                    // and chapters belong to the library table, so the loop goes on to the next
                    // book after this.
                    for (const auto& girl : Optional(book.value(), "girls").items()) {
                        const std::string who = what + "'s girl \"" + girl.key() + "\"";
                        need(girl.key(), who);
                        // Her window says one of these lines for each two levels, from the first to her last.
                        const size_t levels = Optional(girl.value(), "levels").size();
                        for (size_t line = 0; line <= levels / GirlLevelsPerLine; ++line)
                            need("girl_window_dialog_text_" + std::to_string(line),
                                 who + " at level " + std::to_string(line * GirlLevelsPerLine));
                    }
                    continue;
                }
                // From here on the table is a library one. Its keys are the ids themselves: the
                // book "beach" needs "beach", and its chapter "beach_ch1" needs "beach_ch1_title",
                // "beach_ch1_descr" and "beach_ch1_author".
                need(book.key(), what);
                // Shown once the last chapter of a book that goes on is read.
                if (Optional(book.value(), "is_finished") != true)
                    need(book.key() + "_soon", what);
                for (const auto& chapter : Optional(book.value(), "chapters").items())
                    for (const char* kind : {"_title", "_descr", "_author"})
                        need(chapter.key() + kind, "the chapter \"" + chapter.key() + "\"");
            }
        }
    }

    /// An audio message is built into the app: its speaker and clip, and its words in English at least.
    void CheckAudioMessages(const Json& catalogue) const {
        // Answers the resource path of the first ending that exists, or an empty string. Paths
        // starting with ":/" lead to Qt resources within the program, so nothing of the source
        // folder is looked at.
        const auto builtIn = [](const std::string& path, std::initializer_list<const char*> endings) -> std::string {
            for (const char* ending : endings)
                if (const std::string file = ":/assets/" + path + ending; QFile::exists(QString::fromStdString(file)))
                    return file;
            return "";
        };
        for (const auto& book : catalogue.items())
            for (const auto& message : Optional(book.value(), "audio_messages").items()) {
                const std::string path = message.value().value("path", "");
                const std::string what = "the book \"" + book.key() + "\": the audio message \"" + message.key() + "\"";
                const std::string info = builtIn(path + "/info", {".json"});
                if (info.empty() || builtIn(path + "/en", {".json"}).empty())
                    throw FileError(_catalogueFile, what + " is not built into the app, which needs resources/assets/" +
                                                        path + "/info.json and en.json");
                QFile file(QString::fromStdString(info));
                file.open(QIODevice::ReadOnly);
                const Json about = Json::parse(file.readAll().toStdString());
                // The clip's path starts from the assets folder, not from the message's own, and
                // leaves out its ending.
                if (const std::string clip = about.value("clip", ""); builtIn(clip, {".ogg", ".wav"}).empty())
                    throw FileError(_catalogueFile, what + ": its info.json names the clip \"" + clip +
                                                        "\", which is not built into the app");
                // Each interface table in the folder must name the speaker. This is an error here,
                // while CheckInterfaceTables leaves the speakers of built-in messages out of its
                // warnings.
                for (const Path& table : Children(_source / "localization"))
                    if (const std::string key = about.value("character_key", "");
                        table.filename().string().starts_with("ui_localization_") &&
                        !Optional(ReadObject(table), key).is_string())
                        throw FileError(table, "the text \"" + key +
                                                   "\" is missing, which stories_list.json needs for " + what +
                                                   "'s speaker");
            }
    }

    /// The app refuses a request for more bundles than any library needs, and a list longer than any needs.
    void CheckStart() const {
        const auto check = [&](size_t count, const std::string& what) {
            if (count > static_cast<size_t>(ContentLimits::MostBundlesOfARequest))
                throw FileError(_source, "the app loads " + what + " at once, " + std::to_string(count) +
                                             " bundles, more than the " +
                                             std::to_string(ContentLimits::MostBundlesOfARequest) + " that it takes");
        };
        const Json& list = _library.list;
        // The one is for the catalogue. "atlases" holds the covers together with the girls'
        // pictures, and a picture that two books name is listed, and so counted, for both.
        check(1 + Optional(list, "atlases").size(), "the catalogue, the covers and the girls' pictures");
        check(Optional(list, "photos").size(), "the photos of every book");
        // A chapter's list already starts with its book's own bundle, so nothing is added to the
        // count here.
        for (const auto& book : Optional(list, "books").items())
            for (const Json& chapter : book.value().at("chapters"))
                check(chapter.at("bundles").size(), "the bundles of the chapter " + chapter.at("chapter_id").dump());
        // Measures the list as text indented by two spaces, plus one byte. Whoever writes the list
        // out has to keep to that form for this limit to hold.
        if (const size_t bytes = list.dump(2).size() + 1; bytes > static_cast<size_t>(ContentLimits::LargestList))
            throw FileError(_source, "the bundle list takes " + std::to_string(bytes) + " bytes, more than the " +
                                         std::to_string(ContentLimits::LargestList) + " that the app takes");
    }

    /// Puts the bundle into the library, and answers its entry for the list.
    Json Seal(const std::string& path, const Bundle& bundle, const std::optional<Path>& from = std::nullopt) {
        // Used only in messages. A bundle named as its place in the source folder needs no "from";
        // a book's does, since the bundle "beach" comes from "books/beach".
        const Path source = from.value_or(_source / path);
        // Names are lower case, so paths that differ only in capitals claim the same name, and the
        // second of them is refused below.
        const std::string name = LowerCase(path);
        if (name.size() > ContentLimits::LongestBundleName)
            throw FileError(source, "a bundle's name of " + std::to_string(name.size()) + " bytes is longer than the " +
                                        std::to_string(ContentLimits::LongestBundleName) + " that the app takes");
        // The map keeps the first bundle of a name, so a clash never overwrites bytes whose hash
        // is already in the list. The bundle is zipped before the name is looked up, even when the
        // name turns out to be taken.
        const auto [place, added] = _library.bundles.try_emplace(name, bundle.Zip());
        if (!added)
            throw FileError(source, "another bundle has the name \"" + name + "\"");
        // The bounds, the hash and the size are all taken from the stored bytes, so the list entry
        // describes exactly what the library holds.
        bundle.CheckBounds(source, place->second);
        return {{"bundle", name}, {"hash", Md5(place->second)}, {"size", place->second.size()}};
    }

    /// The app looks for an asset that is named by path in the bundle of that name.
    Json PackAsset(const std::string& path, const Path& wantedBy) {
        // An asset that several chapters or books name is packed for the first of them and
        // answered from the map after that. Without the map the second call would fail in Seal, as
        // its name would be taken.
        if (!_assets.contains(path)) {
            const Bundle bundle = Gather(FindAsset(path, wantedBy));
            // An actor's preset is named as its folder.
            if (const std::string preset = Path(path).filename().string() + ".preset"; bundle.Has(preset))
                _presets[path] = ReadObject(bundle.SourceOf(preset, wantedBy));
            _assets[path] = Seal(path, bundle);
        }
        return _assets[path];
    }

    Path FindAsset(const std::string& path, const Path& wantedBy) const {
        // Checked before the path is joined to the source folder, so that nothing outside it is
        // probed or packed.
        if (!StaysInside(path))
            throw FileError(wantedBy, "\"" + path + "\" is not a path inside the source folder");
        // The first ending that exists wins, so with both "anna.svg" and "anna.png" in the folder,
        // the path "anna" means the .svg.
        for (const char* ending : AssetEndings)
            if (const Path source = _source / (path + ending); exists(source))
                return source;
        // Say what is there, since the author sees the file.
        const Path wanted = _source / path;
        // Looks for a near miss, ignoring capitals, with and without the ending. For "hero/anna",
        // a file "hero/anna.gif" has the right stem, so its ending is blamed; "hero/Anna.png" has
        // another stem, so the capitals are. The first such file ends the search.
        for (const Path& file : Children(wanted.parent_path()))
            if (LowerCase(file.stem()) == LowerCase(wanted.filename()) ||
                LowerCase(file.filename()) == LowerCase(wanted.filename()))
                throw FileError(
                    wantedBy, "needs \"" + path + "\", and finds only \"" + file.lexically_relative(_source).string() +
                                  "\": " + (file.stem() == wanted.filename() ? NotAnAsset : NotTheSameName));
        throw FileError(wantedBy, "needs \"" + path + "\", which is missing");
    }

    /// The bundle "atlases" and as many more as the covers need, each with the index of its own atlases.
    Json PackCovers(const Json& catalogue) {
        Json entries = Json::array();
        // Optional, so that seal can start a fresh bundle in its place with emplace.
        std::optional<Bundle> bundle(_rasteriser);
        Json index = Json::object();
        // Closes the bundle in hand. The index goes in before Seal, which zips what is there, and
        // then both the bundle and the index start anew for the next book.
        const auto seal = [&] {
            bundle->AddJson("atlases_items", index);
            // Counts from the entries sealed so far: the first bundle is plain "atlases", the next
            // ones "atlases_2", "atlases_3" and so on.
            const size_t number = entries.size() + 1;
            entries.push_back(Seal(number == 1 ? CoversBundle : CoversBundle + "_" + std::to_string(number), *bundle,
                                   _source / "covers"));
            bundle.emplace(_rasteriser);
            index = Json::object();
        };
        for (const auto& book : catalogue.items()) {
            const std::string& id = book.key();
            // An id names folders, an atlas and a bundle, so it has to be a single step: "beach"
            // passes, "summer/beach" does not.
            if (!StaysInside(id) || Path(id).has_parent_path())
                throw FileError(_catalogueFile, "\"" + id + "\" cannot be a book's id");
            const Path folder = _source / "covers" / id;
            // A trial packing, which tells how many bytes and entries this book's covers take
            // before the shared bundle gets them. The folder is then added again to whichever
            // bundle is open.
            Bundle covers(_rasteriser);
            covers.AddAtlas(id, folder);
            // With 50 MiB gathered and 20 more to come, 70 is over 64, so the bundle is sealed and
            // the covers open the next. A book whose covers alone exceed the limit still gets a
            // bundle, because an empty index is never sealed here. The count stays below its
            // bound, since seal has yet to add the index.
            if (!index.empty() && (bundle->Bytes() + covers.Bytes() > MostCoverBytes ||
                                   bundle->Count() + covers.Count() >= static_cast<size_t>(BundleBounds::MostEntries)))
                seal();
            index[id] = bundle->AddAtlas(id, folder);
            for (const char* kind : {"_banner", "_banner_chapter", "_info_icon", "_info_icon_chapter", "_preloader"})
                RequireSprite(*bundle, id, folder / (id + kind));
        }
        // Closes the last bundle. It runs for an empty catalogue too, so the bundle "atlases"
        // exists in any case.
        seal();
        return entries;
    }

    // Looks in the packed atlas and not on the disk. The picture "covers/beach/beach_banner" is
    // sought as "beach.atlas/beach_banner"; its folder serves only the message.
    static void RequireSprite(const Bundle& bundle, const std::string& atlas, const Path& picture) {
        if (!bundle.HasSprite(atlas + ".atlas/" + picture.filename().string()))
            throw FileError(picture, "the picture is missing");
    }

    void PackPhotos(const std::string& id, const Json& book) {
        const Path folder = _source / "photos" / id;
        Bundle bundle(_rasteriser);
        const std::vector<std::string> photos = bundle.AddAtlas(id, folder);
        // Runs before the return for an empty folder, so a book that names photos without having
        // any fails, while a book with neither simply gets no bundle. Photos that the catalogue
        // does not name are packed all the same.
        for (const auto& photo : Optional(book, "photos").items())
            RequireSprite(bundle, id, folder / photo.key());
        if (photos.empty())
            return;
        bundle.AddJson(id, {{id, photos}});
        _library.list["photos"].push_back(Seal("photos/" + id, bundle));
    }

    void PackBook(const std::string& id, const Json& book) {
        PackPhotos(id, book);
        // The girls are shown outside their book, so their pictures come with what is loaded at the start.
        for (const std::string& path : GirlPicturePaths(book))
            _library.list["atlases"].push_back(PackAsset(path, _catalogueFile));

        const Json& chapters = Optional(book, "chapters");
        // A book may stand in the catalogue without chapters. Its photos and girls are packed by
        // now, and it gets no entry under "books".
        if (chapters.empty())
            return;
        const Bundle bundle = Gather(_source / "books" / id);
        const Json sealed = Seal(id, bundle, _source / "books" / id);
        // Filled from the scenarios of all chapters before the first is packed, because each
        // chapter is checked against the ids of the whole book, later chapters included.
        BookIds ids;
        Reading(_catalogueFile, [&] {
            // A chapter without its scenario is told of as it is packed.
            for (const auto& chapter : chapters.items())
                if (const Json& scenario = Optional(chapter.value(), "scenario"); scenario.is_string())
                    AddIds(bundle.SourceOf(JsonEntry(scenario), _catalogueFile), ids);
        });
        for (const auto& chapter : chapters.items()) {
            Json bundles = PackChapter(book, chapter.key(), chapter.value(), bundle, ids);
            // The book's bundle is sealed once, and its entry is put first in the list of each
            // chapter.
            bundles.insert(bundles.begin(), sealed);
            _library.list["books"][id]["chapters"].push_back({{"chapter_id", chapter.key()}, {"bundles", bundles}});
        }
        // A pass of its own after the packing, so a fault within any one chapter is reported
        // before one between chapters.
        for (const auto& chapter : chapters.items())
            CheckNamesAcrossChapters(bundle.SourceOf(JsonEntry(chapter.value().at("book_config")), _catalogueFile),
                                     ids);
    }

    /// Answers the bundles that the chapter needs besides its book's.
    Json PackChapter(const Json& book, const std::string& id, const Json& chapter, const Bundle& bundle,
                     const BookIds& ids) {
        // Only the last step of a path counts: "stories/beach_ch1" is looked up in the book's
        // bundle as "beach_ch1.json".
        const auto file = [&](const std::string& path) { return bundle.SourceOf(JsonEntry(path), _catalogueFile); };
        // Null means that no chapter follows. Otherwise the next one must be in the same book.
        if (const Json& next = Optional(chapter, "next_chapter");
            !next.is_null() && !book.at("chapters").contains(next.get<std::string>()))
            throw FileError(_catalogueFile, "there is no chapter " + next.dump());
        // The scenario and both configurations are required, as at() throws without them. The
        // items of the characters have a fixed name and are the same for all chapters of the book,
        // and a missing index counts as 0.
        ChapterFiles files{.catalogue = _catalogueFile,
                           .chapterId = id,
                           .chapter = chapter,
                           .scenario = file(chapter.at("scenario")),
                           .chapterConfig = file(chapter.at("config")),
                           .bookConfig = file(chapter.at("book_config")),
                           .characterItems = file("character_items"),
                           .index = chapter.value("index", 0),
                           .book = ids,
                           .rewards = &_rewards};
        for (const Json& language : Optional(chapter, "available_localizations"))
            files.texts.push_back(file("localization_" + language.get<std::string>()));

        Json bundles = Json::array();
        const Path& config = files.bookConfig;
        const Json configuration = ReadObject(config);
        CheckBookPrices(config, configuration);
        // Has to run before the actors are looked up below, since PackAsset is what fills
        // _presets. Chapters that share a configuration get the same entries again from the map.
        for (const std::string& path : Reading(config, [&] { return AssetPaths(configuration); }))
            bundles.push_back(PackAsset(path, config));
        Reading(config, [&] {
            // Without its preset an actor speaks with the last one's face.
            for (const auto& actor : Optional(configuration, "actors").items()) {
                const std::string path = actor.value().value("character_preset", "");
                // Finds nothing for an actor without a path, and for an asset that holds no
                // preset, such as a plain picture. Both end in the error below.
                const auto preset = _presets.find(path);
                if (preset == _presets.end())
                    throw FileError(config, "the actor \"" + actor.key() + "\": \"" + path + "\" holds no \"" +
                                                Path(path).filename().string() + ".preset\"");
                files.actors[actor.key()] = preset->second;
            }
        });
        // Comes last, when the files, the texts and the actors' presets are all gathered.
        CheckStory(files, book, bundle, _library.warnings);
        return bundles;
    }

    Path _source;
    Path _catalogueFile;
    // Not owned: it must outlive the packer, which hands it to the bundles it makes.
    Rasteriser& _rasteriser;
    Library _library;
    /// The list entries of the assets packed so far, which books may share.
    std::map<std::string, Json> _assets;
    /// The character presets among those assets, by the asset's path.
    std::map<std::string, Json> _presets;
    // Lives as long as the packer and reaches each chapter's check by pointer, so an entry made
    // for one book is still there for the books after it.
    std::map<std::string, std::string> _rewards;
};

} // namespace

Library PackLibrary(const Path& source, Rasteriser& rasteriser) { return Packer(source, rasteriser).Run(); }

} // namespace Fablekit::Pack
