#include "server/Catalogue.h"

#include <zip.h>

#include <fstream>

namespace Fablekit::Server {
namespace {

std::string ToLower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

Json Section(const Json& json, const char* name) { return json.value(name, Json::object()); }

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
        const std::string name = ToLower(path.substr(path.rfind('/') + 1)) + ".json";
        const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(_file.c_str(), ZIP_RDONLY, nullptr),
                                                                     zip_discard);
        if (!archive)
            throw std::runtime_error("is not a bundle");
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

    void AddBook(const std::string& id, const Json& book) {
        _catalogue.Books.push_back(id);
        bool isFirst = true;
        for (const Json chapters = Section(book, "chapters"); const auto& [chapterId, chapter] : chapters.items()) {
            if (isFirst && chapter.contains("config"))
                _firstChapterConfigs.emplace_back(id, chapter.value("config", ""));
            const bool isLast = chapter.value("next_chapter", chapterId) == chapterId;
            _catalogue.Chapters.insert({chapterId,
                                        {.Book = id,
                                         .Index = chapter.value("index", 0),
                                         .NeedsBuying = chapter.value("need_buy", false),
                                         .IsMiniStory = book.value("is_mini_story", false),
                                         .IsFirst = std::exchange(isFirst, false),
                                         .EndsBook = isLast && book.value("is_finished", false)}});
            const std::pair config(id, chapter.value("book_config", ""));
            if (!config.second.empty() && std::ranges::count(_bookConfigs, config) == 0)
                _bookConfigs.push_back(config);
        }
        for (const Json girls = Section(book, "girls"); const auto& [girlId, girl] : girls.items())
            _catalogue.Girls.push_back({girlId, id, girl.value("levels", Json::array())});
        AddMedia(_catalogue.Photos, Section(book, "photos"));
        AddMedia(_catalogue.AudioMessages, Section(book, "audio_messages"));
    }

    static void AddMedia(Catalogue::Crystals& prices, const Json& media) {
        for (const auto& [id, entry] : media.items())
            prices.emplace(id, entry.value("price", 0));
    }

    void AddPrices(const Json& config) {
        for (const Json& option : config.value("ads_options", Json::array()))
            _catalogue.Options.emplace(option.get<std::string>(), 0);
        _catalogue.Options.merge(config.value("options", Catalogue::Crystals{}));
        _catalogue.Outfits.merge(config.value("clothes", Catalogue::Crystals{}));
        _catalogue.Heads.merge(config.value("heads", Catalogue::Crystals{}));
        _catalogue.Rewards.merge(config.value("rewards", Catalogue::Crystals{}));
    }

    void AddFirstLook(const Json& save) {
        _catalogue.FirstOutfits.insert(save.value("last_hero_cloth_id", ""));
        _catalogue.FirstHeads.insert(save.value("last_hero_head_id", ""));
        _catalogue.FirstOutfits.erase("");
        _catalogue.FirstHeads.erase("");
    }

    std::string _folder;
    std::string _file;
    /// Each a bundle and an asset in it.
    std::vector<std::pair<std::string, std::string>> _bookConfigs, _firstChapterConfigs;
    Catalogue _catalogue;
};

} // namespace

Catalogue Catalogue::Load(const std::string& contentFolder) { return Loader(contentFolder).Load(); }

} // namespace Fablekit::Server
