/*
 * Builds a content folder with as many books as a test asks for, by copying the sample, adding
 * generated books to it and running the packer on the result. Each added book gets a catalogue
 * entry, texts, shelf places, near-empty scenario files and covers taken from one model book, and
 * the first few can also get a girl. The catalogue, config and text tables are held in memory and
 * written at the end of `AddBooks`, which must return before the packer starts.
 */
#include "Support/LargeLibrary.h"

#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"
#include "Support/ChildProcess.h"

namespace Fablekit {
namespace {

namespace fs = std::filesystem;

// Names both the folder of covers that are copied and the start of each file name in it, which
// `AddCovers` swaps for the new book's id.
const std::string Model = "glasshouse";
const std::string ModelGirl = "iris";

const std::string SmallPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="plum"/></svg>)";

JsonNode ReadJson(const fs::path& file) { return JsonNode::Parse(Files::Read(file)); }

std::string ChapterId(const std::string& book, int chapter) { return Format("{0}_ch{1}", book, chapter); }

/// The smallest book that the packer accepts: the copies are only looked at, never read.
void WriteEmptyBook(const fs::path& folder, int chapters) {
    fs::create_directories(folder);
    for (const char* name : {"start", "book_config", "character_items"})
        Files::Write(folder / Format("{0}.json", name), "{}");
    for (int chapter = 1; chapter <= chapters; ++chapter)
        Files::Write(folder / Format("chapter_{0}.json", chapter),
                     Format(R"({"part_{0}_1": [{"task": "complete_chapter"}]})", chapter));
}

JsonNode CatalogueEntry(const std::string& id, int chapters) {
    JsonNode entries = JsonObject();
    // The last chapter names itself as the next: of three, the third points to the third again.
    for (int chapter = 1; chapter <= chapters; ++chapter)
        entries.Set(ChapterId(id, chapter),
                    JsonObject({{"index", chapter},
                                {"next_chapter", ChapterId(id, std::min(chapter + 1, chapters))},
                                {"scenario", Format("chapter_{0}", chapter)},
                                {"config", "start"},
                                {"book_config", "book_config"}}));
    return JsonObject({{"is_active", true}, {"chapters", entries}});
}

/// A picture of the model's, or a small one of the same name.
void CopyPicture(const fs::path& model, const fs::path& copy, bool small) {
    // The extension changes with the content, so icon.png becomes icon.svg.
    if (small)
        return Files::Write(copy.parent_path() / (copy.stem().string() + ".svg"), SmallPicture);
    // The link stores the model's path as given, so the folder passed to `PackLargeLibrary` must
    // be absolute, or the link would be looked up from the copy's own folder.
    fs::create_symlink(model, copy);
}

/// A girl of her own, with the model girl's pictures.
void AddGirl(const fs::path& source, JsonNode& book, const std::string& girl, bool smallPictures) {
    const std::string folder = "girls/" + girl;
    book.Set("girls_icons", JsonObject({{girl, folder + "/icon"}}));
    JsonNode levels = JsonArray();
    levels.Add(JsonObject({{"cost", 50}, {"reward_type", "gift"}, {"reward_id", "flowers"}}));
    book.Set("girls", JsonObject({{girl, JsonObject({{"avatar_path", folder + "/avatar"},
                                                     {"background_path", "backgrounds/bookshop"},
                                                     {"levels", levels}})}}));
    fs::create_directories(source / folder);
    for (const auto& picture : fs::directory_iterator(source / "girls" / ModelGirl))
        CopyPicture(picture, source / folder / picture.path().filename(), smallPictures);
}

void AddCovers(const fs::path& covers, const std::string& id, bool smallPictures) {
    fs::create_directory(covers / id);
    // For book7, glasshouse_small.png would become book7_small.png. Cutting by length alone relies
    // on each file name starting with the model's.
    for (const fs::path& picture : fs::directory_iterator(covers / Model))
        CopyPicture(picture, covers / id / (id + picture.filename().string().substr(Model.size())), smallPictures);
}

/// Sets texts in every table of a kind, each written once.
class Tables {
public:
    Tables(const fs::path& folder, const std::string& kind) {
        for (const auto& file : fs::directory_iterator(folder))
            if (file.path().filename().string().starts_with(kind))
                _tables.emplace_back(file.path(), ReadJson(file.path()));
    }
    // The tables reach the disk only when the object goes out of scope, so nothing may look for
    // the new texts in the files before that. A copy would write them a second time, hence the
    // deleted operations.
    ~Tables() {
        for (const auto& [file, table] : _tables)
            Files::Write(file, table.ToString());
    }
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    void Set(const std::string& key, const std::string& text) {
        for (auto& [file, table] : _tables)
            table.Set(key, text);
    }

private:
    std::vector<std::pair<fs::path, JsonNode>> _tables;
};

void AddBooks(const fs::path& source, const LibraryShape& shape) {
    JsonNode catalogue = ReadJson(source / "stories_list.json");
    const JsonNode config = ReadJson(source / "config.json");
    const JsonNode& shelves = config["languages"]["en"];
    Tables titles(source / "localization", "library_localization_");
    Tables names(source / "localization", "ui_localization_");
    const std::string description(shape.DescriptionLength, 'w');
    // `Books` is the total, sample included: with 2 on the shelf and 10 wanted, book3 to book10
    // are added, and with 2 wanted none. At most one girl goes to each added book, so `Girls`
    // beyond their number has no effect.
    for (int number = shelves["available_books"].Count() + 1, girls = 0; number <= shape.Books; ++number) {
        const std::string id = Format("book{0}", number);
        JsonNode book = CatalogueEntry(id, shape.ChaptersOfABook);
        if (girls < shape.Girls) {
            const std::string girl = Format("girl{0}", ++girls);
            AddGirl(source, book, girl, shape.SmallPictures);
            names.Set(girl, Format("Girl {0}", girls));
        }
        catalogue.Set(id, book);
        // The texts that the library shows of a book and of its chapters.
        titles.Set(id, Format("A Winter Garden, Volume {0}", number));
        titles.Set(id + "_soon", "Soon");
        for (int chapter = 1; chapter <= shape.ChaptersOfABook; ++chapter) {
            titles.Set(ChapterId(id, chapter) + "_title", Format("Volume {0}", number));
            titles.Set(ChapterId(id, chapter) + "_descr", description);
            titles.Set(ChapterId(id, chapter) + "_author", "Anon");
        }
        // The temporary is a second handle to the shelf inside `config`, which is const here; what
        // it adds is written with `config` below.
        for (const char* shelf : {"available_books", "library_first_shelf", "library_second_shelf"})
            JsonNode(shelves[shelf]).Add(id);
        WriteEmptyBook(source / "books" / id, shape.ChaptersOfABook);
        AddCovers(source / "covers", id, shape.SmallPictures);
    }
    Files::Write(source / "stories_list.json", catalogue.ToString());
    Files::Write(source / "config.json", config.ToString());
}

} // namespace

fs::path PackLargeLibrary(const fs::path& folder, const LibraryShape& shape) {
    const fs::path source = folder / "source";
    const fs::path content = folder / "content";
    fs::create_directories(folder);
    fs::copy(std::string(FABLEKIT_SOURCE_FOLDER) + "/sample", source, fs::copy_options::recursive);
    AddBooks(source, shape);
    // What the build has drawn need not be drawn again.
    fs::create_directory(content);
    // Without the recursive option this copies the files directly in the folder and leaves out
    // subfolders. It has to come before the packer runs, which would otherwise find no drawn
    // pictures there.
    fs::copy(BuildFolder() + "/content/.pictures", content / ".pictures");
    if (ChildProcess("fablekit-pack", {source, content}).Finish() != 0)
        throw std::runtime_error("The large library cannot be packed");
    return content;
}

} // namespace Fablekit
