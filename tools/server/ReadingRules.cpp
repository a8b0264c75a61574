/*
 * Holds the rules for listing books and for starting, saving, completing and resetting what a
 * player reads. Each rule checks the request against the catalogue and the player, changes the
 * player in memory and returns a small result code; Game saves the player afterwards. The reading
 * saves keep the JSON that the app sent, and completing or resetting a chapter edits that JSON in
 * place.
 */
#include "server/Profile.h"
#include "server/Rules.h"

namespace Fablekit::Server::Reading {
namespace {

constexpr int NotStarted = 0;
constexpr int Refused = 0;
constexpr const char* ChapterStart = "__default";

const Catalogue::Chapter& ChapterOf(const Call& call, const std::string& book, const std::string& id) {
    const Catalogue::Chapter& chapter = Known(call.catalogue.Chapters, id);
    // Chapters are found by id alone, so one of another book would be found as well. This makes
    // the mismatch a bad request instead of a refusal.
    if (chapter.Book != book)
        throw BadRequest("\"" + id + "\" is not a chapter of \"" + book + "\"");
    return chapter;
}

bool MayRead(const Call& call, const std::string& book, const std::string& id) {
    return !ChapterOf(call, book, id).NeedsBuying || call.player.Chapters.contains(id);
}

bool HasStarted(const Player& player, const std::string& book) {
    // Either is enough, because SaveProgress stores a save without marking the book as started.
    return player.StartedBooks.contains(book) || player.Saves.contains(book);
}

void ForgetBook(Player& player, const std::string& book) {
    // Both go, or HasStarted would still be true. Bought and finished chapters stay.
    player.StartedBooks.erase(book);
    player.Saves.erase(book);
}

std::vector<std::string> ListIn(const Json& save, const char* name) {
    // A list that is left out counts as empty; one of another type, or with an element that is not
    // a text, is a bad request.
    const Json list = save.value(name, Json::array());
    if (!list.is_array() || !std::ranges::all_of(list, &Json::is_string))
        throw BadRequest(std::string("\"") + name + "\" must be a list of texts");
    return list;
}

bool HasCompleted(const Json& save, const std::string& chapter) {
    return std::ranges::count(ListIn(save, "completed_chapters"), chapter) > 0;
}

void Rewind(Json& save, const std::string& id, const Catalogue::Chapter& chapter) {
    auto completed = ListIn(save, "completed_chapters");
    auto options = ListIn(save, "used_options");
    // Chapter 1 gives "_ch1_". The closing underscore keeps it from matching the options of
    // chapter 12, which hold "_ch12_".
    const std::string marker = "_ch" + std::to_string(chapter.Index) + "_";
    std::erase(completed, id);
    std::erase_if(options, [&](const std::string& option) { return option.find(marker) != std::string::npos; });
    save.update({{"last_step_id", 0},
                 {"last_part_id", ChapterStart},
                 {"parent_part_id", ChapterStart},
                 {"completed_chapters", completed},
                 {"used_options", options},
                 {"book_complete", false},
                 {"chapter_progress", 0}});
}

} // namespace

Json ListBooks(Call& call) {
    Json books = Json::array();
    for (const std::string& book : call.catalogue.Books)
        books.push_back({{"book_id", book}, {"priority", books.size()}, {"version", 1}});
    return Result(1, {{"books", books},
                      {"main_more_chapters", call.settings.ChaptersForMoreBooks},
                      {"main_all_chapters ", call.settings.ChaptersForAllBooks}});
}

Json StartBook(Call& call) {
    enum { Started = 1, Resumed };
    const Json body = call.Body();
    const std::string book = Call::Text(body, "book_id");
    if (!MayRead(call, book, Call::Text(body, "chapter_id")))
        return Result(Refused);
    // Must be asked before the insert below, after which it would be true for every book.
    const bool isResumed = HasStarted(call.player, book);
    call.player.StartedBooks.insert(book);
    call.player.LastBook = book;
    return Result(isResumed ? Resumed : Started);
}

Json SaveProgress(Call& call) {
    Json save = call.Body();
    const std::string book = Call::Text(save, "id");
    if (!MayRead(call, book, Call::Text(save, "last_chapter_id")))
        return Result(Refused);
    // Writes both lists back even when the app left them out, so a stored save has them as arrays.
    for (const char* list : {"completed_chapters", "used_options"})
        save[list] = ListIn(save, list);
    save.erase("id");
    // Replaces the earlier save whole, with nothing merged. The book's id serves as the key and is
    // no longer in the save.
    call.player.Saves[book] = save;
    call.player.LastBook = book;
    return Result(1);
}

Json CompleteChapter(Call& call) {
    enum { ChapterComplete = 1, BookComplete };
    const std::string book = call.Field("book_id");
    const std::string id = call.Field("chapter_id");
    // A chapter that still has to be bought gets the same 0 as a book that was not started.
    if (!MayRead(call, book, id) || !HasStarted(call.player, book))
        return Result(NotStarted);
    const bool endsBook = ChapterOf(call, book, id).EndsBook;
    call.player.FinishedChapters.insert(id);
    // A book can be started and have no save yet; then the finished chapter is recorded in the
    // player alone.
    if (call.player.Saves.contains(book)) {
        Json& save = call.player.Saves[book];
        // Completing a chapter again adds no second entry.
        if (!HasCompleted(save, id))
            save["completed_chapters"].push_back(id);
        save.update({{"chapter_progress", 1}, {"book_complete", endsBook}});
    }
    return Result(endsBook ? BookComplete : ChapterComplete);
}

Json ResetBook(Call& call) {
    const std::string book = call.Field("book_id");
    if (!HasStarted(call.player, book))
        return Result(NotStarted);
    ForgetBook(call.player, book);
    return Result(1);
}

Json ResetChapter(Call& call) {
    enum { BookCleared = 1, ChapterCleared, NotEnoughKeys };
    Player& player = call.player;
    const std::string book = call.Field("book_id");
    if (!HasStarted(player, book))
        return Result(NotStarted);
    const std::string id = player.Saves.value(book, Json::object()).value("last_chapter_id", "");
    const auto chapter = call.catalogue.Chapters.find(id);
    // With no known chapter to go back to, or only the first one, the whole book is forgotten at
    // no cost.
    if (chapter == call.catalogue.Chapters.end() || chapter->second.IsFirst) {
        ForgetBook(player, book);
        return Result(BookCleared, Profile::Currencies(call));
    }
    // The screen at a chapter's end offers to read it again at no cost; the one at a book's end asks for a key.
    const bool atChapterEnd = HasCompleted(player.Saves[book], id) && !player.Saves[book].value("book_complete", false);
    const bool isFree = !chapter->second.NeedsBuying || call.IsVip() || atChapterEnd;
    // Pay is reached only when the chapter is not free. If the keys do not suffice, the rule
    // returns before the rewind and the save stays as it was.
    if (!isFree && !Pay(player.Keys, call.settings.ChapterKeys))
        return Result(NotEnoughKeys, Profile::Currencies(call));
    // "last_chapter_id" is not among the members that Rewind sets, so the player stays in the same
    // chapter, at its start.
    Rewind(player.Saves[book], id, chapter->second);
    return Result(ChapterCleared, Profile::Currencies(call));
}

} // namespace Fablekit::Server::Reading
