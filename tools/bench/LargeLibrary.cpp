/*
 * Makes a big library for benchmarks by copying the sample's source, adding made-up books to it
 * and running the packer on the result. `AddBooks` takes a book at a time through the catalogue,
 * the text tables, the shelves, the book's folder and its covers, then writes the catalogue and
 * config once at the end. The packer must run after that, since it reads the files and not the
 * nodes in memory.
 */
#include "LargeLibrary.h"

#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"
#include "Support/ChildProcess.h"

namespace Fablekit {
namespace {

namespace fs = std::filesystem;

// The book whose covers are borrowed. It names a folder in `covers` and is also the prefix of the
// picture names in it.
const std::string Model = "glasshouse";

JsonNode ReadJson(const fs::path& file) { return JsonNode::Parse(Files::Read(file)); }

/// The smallest book that the packer accepts: the copies are only looked at, never read.
void WriteEmptyBook(const fs::path& folder) {
    fs::create_directories(folder);
    for (const char* name : {"start", "book_config", "character_items"})
        Files::Write(folder / Format("{0}.json", name), "{}");
    // One part with one task, which ends the chapter at once.
    Files::Write(folder / "chapter.json", R"({"part_1_1": [{"task": "complete_chapter"}]})");
}

JsonNode CatalogueEntry(const std::string& id) {
    const std::string chapterId = id + "_ch1";
    // The file names match those that `WriteEmptyBook` writes. The single chapter names itself as
    // the next one.
    const JsonObject chapter({{"index", 1},
                              {"next_chapter", chapterId},
                              {"scenario", "chapter"},
                              {"config", "start"},
                              {"book_config", "book_config"}});
    return JsonObject({{"is_active", true}, {"chapters", JsonObject({{chapterId, chapter}})}});
}

// Swaps the prefix of each name: for book7, `glasshouse_x.png` becomes `book7_x.png`. A link keeps
// the path as given here, and a relative one would be resolved from the link's own folder, so
// `covers` should be absolute.
void LinkCovers(const fs::path& covers, const std::string& id) {
    fs::create_directory(covers / id);
    for (const fs::path& picture : fs::directory_iterator(covers / Model))
        fs::create_symlink(picture, covers / id / (id + picture.filename().string().substr(Model.size())));
}

/// The texts that the library shows of a book and of its chapter, in every language's table.
void AddTexts(const fs::path& source, const std::string& id, int number) {
    for (const auto& file : fs::directory_iterator(source / "localization")) {
        if (!file.path().filename().string().starts_with("library_localization_"))
            continue;
        JsonNode titles = ReadJson(file.path());
        titles.Set(id, Format("A Winter Garden, Volume {0}", number));
        titles.Set(id + "_soon", "Soon");
        for (const char* ending : {"_title", "_descr", "_author"})
            titles.Set(id + "_ch1" + ending, Format("Volume {0}", number));
        Files::Write(file.path(), titles.ToString());
    }
}

void AddBooks(const fs::path& source, int books) {
    JsonNode catalogue = ReadJson(source / "stories_list.json");
    const JsonNode config = ReadJson(source / "config.json");
    const JsonNode& shelves = config["languages"]["en"];
    // `books` is the total, not the number to add: with 3 in the sample, 5 adds book4 and book5,
    // and 3 or less adds none.
    for (int number = shelves["available_books"].Count() + 1; number <= books; ++number) {
        const std::string id = Format("book{0}", number);
        catalogue.Set(id, CatalogueEntry(id));
        AddTexts(source, id, number);
        // `shelves` is const, so the id is added through a copy of the node. This relies on the
        // copy sharing its array with `config`, which is written below.
        for (const char* shelf : {"available_books", "library_first_shelf", "library_second_shelf"})
            JsonNode(shelves[shelf]).Add(id);
        WriteEmptyBook(source / "books" / id);
        LinkCovers(source / "covers", id);
    }
    Files::Write(source / "stories_list.json", catalogue.ToString());
    Files::Write(source / "config.json", config.ToString());
}

} // namespace

// `folder` must exist and hold no earlier run, because copying over a file that is already there
// throws.
fs::path PackLargeLibrary(const fs::path& folder, int books) {
    const fs::path source = folder / "source";
    const fs::path content = folder / "content";
    fs::copy(SAMPLE_FOLDER, source, fs::copy_options::recursive);
    AddBooks(source, books);
    // What the build has drawn need not be drawn again.
    fs::create_directory(content);
    fs::copy(BuildFolder() + "/content/.pictures", content / ".pictures");
    if (ChildProcess("fablekit-pack", {source, content}).Finish() != 0)
        throw std::runtime_error("The large library cannot be packed");
    return content;
}

} // namespace Fablekit
