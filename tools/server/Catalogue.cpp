/*
 * Builds the server's catalogue of books, chapters, girls and prices from the content folder's
 * bundles, which are zip archives of JSON. A `Loader` reads the bundle list, then the list of
 * stories, whose books also queue the configurations to be read after them. It notes the file in
 * hand in `_file`, so that an error from any step is reported with the file's name.
 */
#include "server/Catalogue.h"

#include <zip.h>

#include <fstream>
#include <limits>

namespace Fablekit::Server {
namespace {

std::string ToLower(std::string text) {
    // `std::tolower` is undefined for negative values, so letters are passed as `unsigned char`.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// A missing section comes back as an empty object, so callers can loop over it without a check.
Json Section(const Json& json, const char* name) { return json.value(name, Json::object()); }

/// The player's balances are counted in 32 bits.
constexpr uint64_t MostPrice = std::numeric_limits<int32_t>::max();

/// A price below zero would pay the player for buying, and a text or a fraction is a slip of the author's.
int PriceOf(const Json& price, const std::string& where) {
    // The parser stores whole numbers from 0 up as unsigned, so -5 and 5.0 both fail here. The
    // size is compared in 64 bits before the value is narrowed to `int`.
    if (!price.is_number_unsigned() || price.get<uint64_t>() > MostPrice)
        throw std::runtime_error(where + ": the price " + price.dump() + " is not a whole number from 0 to " +
                                 std::to_string(MostPrice));
    return price.get<int>();
}

Catalogue::Crystals PricesOf(const Json& config, const std::string& table) {
    Catalogue::Crystals prices;
    // The section is held in a variable of the loop because `items()` only refers to it; a
    // temporary would be gone before the first step.
    for (const Json section = Section(config, table.c_str()); const auto& [id, price] : section.items())
        prices.emplace(id, PriceOf(price, "\"" + table + "\": \"" + id + "\""));
    return prices;
}

class Loader {
public:
    /// Every platform's folder holds the same prices.
    explicit Loader(const std::string& contentFolder) : _folder(contentFolder + "/android/") {}

    Catalogue Load() try {
        _file = _folder + "bundles_list.json";
        std::ifstream list(_file);
        if (!list)
            throw std::runtime_error("cannot be read");
        const Json books = ReadAsset(Json::parse(list).at("stories_list").at("bundle"), "stories_list");
        for (const auto& [id, book] : books.items())
            AddBook(id, book);
        // The configurations come after all the books, since `AddBook` fills both queues.
        for (const auto& [book, asset] : _bookConfigs)
            AddPrices(ReadAsset(book, asset));
        for (const auto& [book, asset] : _firstChapterConfigs)
            AddFirstLook(Section(ReadAsset(book, asset), "default"));
        return _catalogue;
    } catch (const std::exception& error) {
        throw std::runtime_error(_file + ": " + error.what());
    }

private:
    Json ReadAsset(const std::string& bundle, const std::string& path) {
        _file = _folder + ToLower(bundle);
        // The asset's path is cut to its last part: "Books/One/Main" becomes "main.json". Without
        // a slash, `rfind` gives `npos`, which plus 1 is 0, so the whole name stays.
        const std::string name = ToLower(path.substr(path.rfind('/') + 1)) + ".json";
        const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(_file.c_str(), ZIP_RDONLY, nullptr),
                                                                     zip_discard);
        if (!archive)
            throw std::runtime_error("is not a bundle");
        // Declared after the archive, the entry is closed before it.
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(archive.get(), name.c_str(), 0),
                                                                       zip_fclose);
        if (!entry)
            throw std::runtime_error("holds no " + name);
        std::string text;
        char chunk[4096];
        for (zip_int64_t length; (length = zip_fread(entry.get(), chunk, sizeof chunk)) > 0;)
            text.append(chunk, length);
        return Json::parse(text);
    }

    // Configurations are queued and not read here: `ReadAsset` would move `_file` to another
    // bundle, and a later slip in this book would be blamed on that one.
    void AddBook(const std::string& id, const Json& book) {
        _catalogue.Books.push_back(id);
        bool isFirst = true;
        for (const Json chapters = Section(book, "chapters"); const auto& [chapterId, chapter] : chapters.items()) {
            if (isFirst && chapter.contains("config"))
                _firstChapterConfigs.emplace_back(id, chapter.value("config", ""));
            // A chapter is the last when it names no next chapter or names itself. It ends the
            // book only if the book is also finished.
            const bool isLast = chapter.value("next_chapter", chapterId) == chapterId;
            // `std::exchange` clears `isFirst` after handing out its value, so only the first
            // chapter of the loop gets true; the test of `isFirst` above must stay before it.
            _catalogue.Chapters.insert({chapterId,
                                        {.Book = id,
                                         .Index = chapter.value("index", 0),
                                         .NeedsBuying = chapter.value("need_buy", false),
                                         .IsMiniStory = book.value("is_mini_story", false),
                                         .IsFirst = std::exchange(isFirst, false),
                                         .EndsBook = isLast && book.value("is_finished", false)}});
            // Chapters may share a configuration, so each pair of bundle and asset is queued once.
            const std::pair config(id, chapter.value("book_config", ""));
            if (!config.second.empty() && std::ranges::count(_bookConfigs, config) == 0)
                _bookConfigs.push_back(config);
        }
        for (const Json girls = Section(book, "girls"); const auto& [girlId, girl] : girls.items()) {
            // The levels are kept as JSON, so `PriceOf` is called only to refuse a bad cost and
            // its result is dropped. Messages count levels from 1.
            const Json levels = girl.value("levels", Json::array());
            for (size_t level = 0; level < levels.size(); ++level)
                if (levels[level].contains("cost"))
                    PriceOf(levels[level]["cost"],
                            "the girl \"" + girlId + "\", level " + std::to_string(level + 1) + ": \"cost\"");
            _catalogue.Girls.push_back({girlId, id, levels});
        }
        AddMedia(_catalogue.Photos, id, book, "photos");
        AddMedia(_catalogue.AudioMessages, id, book, "audio_messages");
    }

    // An entry without a price is listed at 0, so its id is still known.
    static void AddMedia(Catalogue::Crystals& prices, const std::string& book, const Json& entry, const char* table) {
        for (const Json section = Section(entry, table); const auto& [id, media] : section.items())
            prices.emplace(id, media.contains("price") ? PriceOf(media["price"], "the book \"" + book + "\": \"" +
                                                                                     table + "\": \"" + id + "\"")
                                                       : 0);
    }

    // Neither `emplace` nor `merge` replaces an id that is already there, so the first price
    // stands. The options for ads go in first at 0: an option in both "ads_options" and "options"
    // at 20 stays at 0, unless an earlier configuration priced it.
    void AddPrices(const Json& config) {
        for (const Json& option : config.value("ads_options", Json::array()))
            _catalogue.Options.emplace(option.get<std::string>(), 0);
        _catalogue.Options.merge(PricesOf(config, "options"));
        _catalogue.Outfits.merge(PricesOf(config, "clothes"));
        _catalogue.Heads.merge(PricesOf(config, "heads"));
        _catalogue.Rewards.merge(PricesOf(config, "rewards"));
    }

    // A save that lacks an id adds an empty one, which is erased at the end so that it does not
    // count as an outfit or head.
    void AddFirstLook(const Json& save) {
        _catalogue.FirstOutfits.insert(save.value("last_hero_cloth_id", ""));
        _catalogue.FirstHeads.insert(save.value("last_hero_head_id", ""));
        _catalogue.FirstOutfits.erase("");
        _catalogue.FirstHeads.erase("");
    }

    std::string _folder;
    // The file being read, set before it is opened; `Load` puts it in front of the error's text.
    std::string _file;
    /// Each a bundle and an asset in it.
    std::vector<std::pair<std::string, std::string>> _bookConfigs, _firstChapterConfigs;
    Catalogue _catalogue;
};

} // namespace

// Each call uses a new `Loader`, because its queues and catalogue only grow.
Catalogue Catalogue::Load(const std::string& contentFolder) { return Loader(contentFolder).Load(); }

} // namespace Fablekit::Server
