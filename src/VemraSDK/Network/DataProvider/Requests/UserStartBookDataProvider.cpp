/*
 * Starts a book at a given chapter; both ids are needed, and if either is empty the refusal quotes
 * both.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserStartBook(ResultAction action, const std::string& bookId,
                                           const std::string& chapterId) {
    if (bookId.empty() || chapterId.empty())
        return Refuse(action, Format("UserStartBook:One or more input values is null. bookId={0}; chapterId={1}",
                                     bookId, chapterId));
    const JsonObject body({{"book_id", bookId}, {"chapter_id", chapterId}});
    // Results 1 and 2 are both successes, and 1 marks a newly started book.
    const ServerRequest request{
        .Path = ApiPath::StartBook,
        .Results = {{0, ClientResult::Failed}, {1, ClientResult::Success_StartNewBook}, {2, ClientResult::Success}},
        .SentData = body};
    // The body goes out as JSON text, not as a form.
    WebClient()->PostBodyUserStartBook(body.ToFormattedString(),
                                       Await(_userStartBookAction, std::move(action), request));
}

} // namespace Fablekit
