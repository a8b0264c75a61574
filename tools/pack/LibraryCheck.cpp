/*
 * Checks a library's catalogue, configuration and text tables against each other and against the
 * tables and pictures built into the app, changing none of them. Content that would mislead a
 * player or the server raises a FileError, which ends the run at the first fault. Where the app
 * can fall back on something else, a line is added to the caller's warnings and the check goes on.
 * The functions keep nothing between calls, but CheckFinishedBooks relies on every id in the
 * configuration being in the catalogue.
 */
#include "LibraryCheck.h"

#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <limits>
#include <regex>
#include <set>

namespace Fablekit::Pack {
namespace {

/// The profile and the server count crystals and money in 32 bits.
constexpr uint64_t MostPrice = std::numeric_limits<int32_t>::max();
/// How many of the texts that an interface table lacks a warning names.
constexpr size_t NamedLackingTexts = 5;
/// The built-in table also holds the sample's own texts, which another library does not need: the lines of its girls'
/// windows and the reminders of its books.
const std::regex LibraryOwnText("girl_window_dialog_text_[0-9]+|notification_(title_)?.+_[0-9]+");

// Null means that no price is given, and passes. The parser holds only whole numbers without a
// minus sign as unsigned, so -1, 2.5 and "5" in quotes are refused, as is 2147483648, one more
// than the greatest price.
void CheckPrice(const Path& file, const std::string& where, const Json& price) {
    if (price.is_null() || (price.is_number_unsigned() && price.get<uint64_t>() <= MostPrice))
        return;
    throw FileError(file, where + ": the price " + price.dump() + " is not a whole number from 0 to " +
                              std::to_string(MostPrice));
}

// A missing resource reads as an empty table, so callers find no keys in it. Parsing is told not
// to throw: broken text gives a discarded value instead.
Json BuiltIn(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return Json::object();
    return Json::parse(file.readAll().toStdString(), nullptr, false);
}

/// The interface's texts that the library may leave to the built-in English table.
std::set<std::string> InterfaceKeys() {
    // Sorted, so the few texts that a warning names are the first in alphabetical order and stay
    // the same from run to run.
    std::set<std::string> keys;
    const Json english = BuiltIn(":/assets/ui_localization_en.json");
    // The whole key has to match to be left out: "notification_beach_1" is one of the sample's own
    // texts, while a key such as "notification_beach", without a number at its end, stays.
    for (const auto& text : english.items())
        if (!std::regex_match(text.key(), LibraryOwnText))
            keys.insert(text.key());
    // The speakers of the built-in audio messages are asked of the library only when it plays them.
    for (QDirIterator info(":/assets/audio_messages", {"info.json"}, QDir::Files, QDirIterator::Subdirectories);
         info.hasNext();)
        keys.erase(BuiltIn(info.next()).value("character_key", ""));
    return keys;
}

// Asks for the name of each language in the eyes of each reader, since the language window shows
// all of them whatever language it is read in.
void CheckLanguageNames(const Path& source, const Json& config) {
    const auto table = [&](const std::string& language) {
        const Path file = source / "localization" / ("ui_localization_" + language + ".json");
        // A missing table is no error here. It counts as empty, and the lookup goes on to the
        // English tables.
        return exists(file) ? ReadObject(file) : Json::object();
    };
    // A reader's table lies over the library's English one, and that over the built-in one, key by key; a reader
    // whose language the library does not offer reads English.
    const Json builtIn = BuiltIn(":/assets/ui_localization_en.json");
    const Json english = table("en");
    const Json& languages = Optional(config, "languages");
    // English readers are there even if the library does not offer English. Their own table is
    // left empty because the library's English one is the next layer anyway, and the loop skips
    // "en" so as not to list them twice.
    std::vector<std::pair<std::string, Json>> readers{{"en", Json::object()}};
    for (const auto& language : languages.items())
        if (language.key() != "en")
            readers.emplace_back(language.key(), table(language.key()));
    // A library that offers only "fr" has two readers, "en" and "fr", and both must find
    // "language_name_fr". With "en" offered as well, there are two names for two readers, so four
    // lookups.
    for (const auto& named : languages.items()) {
        const std::string key = "language_name_" + named.key();
        for (const auto& [reader, own] : readers) {
            // The first table that has the key decides, even if its text is unusable. An unusable
            // name in the reader's own table is therefore reported, and not covered by a good
            // English one.
            const Json& shown = own.contains(key) ? own : english.contains(key) ? english : builtIn;
            if (const char* lack = TextLack(shown, key))
                throw FileError(source / "config.json",
                                "the language \"" + named.key() + "\" has no name: the text \"" + key + "\" is " +
                                    lack + " in localization/ui_localization_" + reader + ".json" +
                                    (reader == "en" ? " and the app's own English table" : " and the English ones") +
                                    ", and the language window would show an empty row");
        }
    }
}

} // namespace

void CheckCataloguePrices(const Path& catalogueFile, const Json& catalogue) {
    for (const auto& book : catalogue.items()) {
        const std::string what = "the book \"" + book.key() + "\": ";
        // The price is a field of each photo or message. One without it gives null, which
        // CheckPrice lets through.
        for (const char* table : {"photos", "audio_messages"})
            for (const auto& media : Optional(book.value(), table).items())
                CheckPrice(catalogueFile, what + "\"" + table + "\": \"" + media.key() + "\"",
                           Optional(media.value(), "price"));
        for (const auto& girl : Optional(book.value(), "girls").items()) {
            const Json& levels = Optional(girl.value(), "levels");
            for (size_t level = 0; level < levels.size(); ++level)
                CheckPrice(catalogueFile,
                           "the girl \"" + girl.key() + "\", level " + std::to_string(level + 1) + ": \"cost\"",
                           Optional(levels[level], "cost"));
        }
    }
}

// In these tables the value of an item is itself the price, unlike in the catalogue, where it is a
// field of the item.
void CheckBookPrices(const Path& bookConfig, const Json& config) {
    for (const char* table : {"rewards", "options", "clothes", "heads"})
        for (const auto& item : Optional(config, table).items())
            CheckPrice(bookConfig, std::string("\"") + table + "\": \"" + item.key() + "\"", item.value());
}

void CheckFinishedBooks(const Path& configFile, const Json& config, const Json& catalogue) {
    for (const auto& language : Optional(config, "languages").items()) {
        const std::string where = "the language \"" + language.key() + "\": \"finished_books\" ";
        const Json& finished = Optional(language.value(), "finished_books");
        // Throws on an id that the catalogue lacks, so CheckBooksNamed has to run first.
        const auto marked = [&](const Json& id) { return Optional(catalogue.at(id), "is_finished") == true; };
        // The first of two directions: a book marked as finished must be in the language's list,
        // if that language offers it. Mini-stories need not be. A missing list counts as empty, so
        // it lacks every such book.
        for (const Json& id : Optional(language.value(), "available_books"))
            if (marked(id) && Optional(catalogue.at(id), "is_mini_story") != true &&
                std::ranges::count(finished, id) == 0)
                throw FileError(configFile, where + "lacks " + id.dump() +
                                                ", which stories_list.json marks \"is_finished\", and the app would "
                                                "end its last chapter with \"To be continued\"");
        // The other direction has no exception for mini-stories: whatever the list names must bear
        // the mark.
        for (const Json& id : finished)
            if (!marked(id))
                throw FileError(configFile, where + "names " + id.dump() +
                                                ", which stories_list.json does not mark \"is_finished\", and the "
                                                "server would not end the book that the app ends");
    }
}

// Languages may be added along a book but not dropped. With "en" and "fr" in the first chapter, a
// second with only "en" fails; with "en" first and "en" and "fr" second, both are required from
// the third on. Chapters come in the order in which the catalogue's object yields them.
void CheckChapterLanguages(const Path& catalogueFile, const Json& catalogue) {
    for (const auto& book : catalogue.items()) {
        std::set<std::string> earlier;
        std::string previous;
        for (const auto& chapter : Optional(book.value(), "chapters").items()) {
            std::set<std::string> languages;
            for (const Json& language : Optional(chapter.value(), "available_localizations"))
                languages.insert(language.get<std::string>());
            for (const std::string& language : earlier)
                if (!languages.contains(language))
                    throw FileError(catalogueFile, "the chapter \"" + chapter.key() + "\" lacks the language \"" +
                                                       language + "\" of \"" + previous +
                                                       "\" before it, and its book would end there for its readers");
            // The chapter has just been shown to have all earlier languages, so this set now
            // equals its own. That is why the message can name the chapter just before as one that
            // has the lost language.
            earlier.insert(languages.begin(), languages.end());
            previous = chapter.key();
        }
    }
}

// Only warns, since the app still shows some icon for a gift it does not know. Rewards of other
// types are passed over.
void CheckGifts(const Path& catalogueFile, const Json& catalogue, Warnings& warnings) {
    std::set<std::string> gifts;
    std::string named;
    const Json configuration = BuiltIn(":/assets/configuration.json");
    for (const Json& icon : Optional(Optional(configuration, "game"), "girl_gift_icons")) {
        gifts.insert(icon.value("id", ""));
        // Builds the list for the message as it goes: "rose" and "ring" become "rose", "ring",
        // with the comma only from the second on.
        named += (named.empty() ? "\"" : ", \"") + icon.value("id", "") + "\"";
    }
    for (const auto& book : catalogue.items())
        for (const auto& girl : Optional(book.value(), "girls").items()) {
            const Json& levels = Optional(girl.value(), "levels");
            for (size_t level = 0; level < levels.size(); ++level)
                if (const std::string gift = levels[level].value("reward_id", "");
                    levels[level].value("reward_type", "") == "gift" && !gifts.contains(gift))
                    warnings.push_back(catalogueFile.string() + ": the girl \"" + girl.key() + "\", level " +
                                       std::to_string(level + 1) + ": the gift \"" + gift +
                                       "\" is not one of the app's gift icons (" + named +
                                       "), and the app shows one of them at random");
        }
}

// Language names come first because a missing one is an error; the flags, missing tables and
// incomplete tables after it only add warnings.
void CheckInterfaceTables(const Path& source, const Json& config, Warnings& warnings) {
    CheckLanguageNames(source, config);
    const Path folder = source / "localization";
    for (const auto& language : Optional(config, "languages").items())
        if (const QString flag = QString::fromStdString(":/assets/localization/language_icon_" + language.key());
            !QFile::exists(flag + ".svg") && !QFile::exists(flag + ".png"))
            warnings.push_back((source / "config.json").string() + ": the app has no flag for the language \"" +
                               language.key() + "\", and the language window shows its row without one");
    for (const auto& language : Optional(config, "languages").items())
        for (const std::string kind : {"ui_localization_", "library_localization_"})
            // The built-in interface table is the English one.
            if (const std::string table = kind + language.key() + ".json";
                !exists(folder / table) && (kind == "library_localization_" || language.key() != "en"))
                warnings.push_back((source / "config.json").string() + ": the language \"" + language.key() +
                                   "\" has no localization/" + table +
                                   ", and the app shows English texts in its place");

    const std::set<std::string> interface = InterfaceKeys();
    // Goes by the files in the folder and not by the languages offered, so a table for a language
    // outside the configuration is checked too. A missing table has had its warning above and gets
    // none here.
    for (const Path& file : Children(folder)) {
        if (!file.filename().string().starts_with("ui_localization_"))
            continue;
        const Json table = ReadObject(file);
        std::vector<std::string> lacking;
        // A value that is not text counts as lacking, just as a missing key does; an empty text
        // does not.
        std::ranges::copy_if(interface, std::back_inserter(lacking),
                             [&](const std::string& key) { return !Optional(table, key).is_string(); });
        if (lacking.empty())
            continue;
        std::string named;
        // With eight texts lacking, the warning gives the number eight, names five and ends the
        // list with an ellipsis. With five or fewer it names them all.
        for (size_t key = 0; key < std::min(lacking.size(), NamedLackingTexts); ++key)
            named += (key == 0 ? "\"" : ", \"") + lacking[key] + "\"";
        warnings.push_back(file.string() + ": lacks " + std::to_string(lacking.size()) +
                           " of the interface's texts, which the app shows in English: " + named +
                           (lacking.size() > NamedLackingTexts ? ", …" : ""));
    }
}

} // namespace Fablekit::Pack
