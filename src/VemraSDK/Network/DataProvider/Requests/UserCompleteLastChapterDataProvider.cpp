/*
 * Reports a finished chapter to the server, whose result tells whether the book is finished as
 * well. An empty book id is refused and nothing is sent.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserCompleteLastChapter(ResultAction action, const std::string& bookId,
                                                     const std::string& chapterId) {
    if (bookId.empty())
        return Refuse(action, "UserCompleteLastChapter:One or more input values is null. bookId=");
    const FormFields form{{"book_id", bookId}, {"chapter_id", chapterId}};
    // Both 1 and 2 are successes: 1 completes the chapter, 2 the whole book. Result 0 says that
    // the book was not started.
    const ServerRequest request{.Path = ApiPath::CompleteLastChapter,
                                .Results = {{0, ClientResult::Error_BookWasNotStarted},
                                            {1, ClientResult::Success_ChapterComplete},
                                            {2, ClientResult::Success_BookComplete}},
                                .SentData = AsSentData(form)};
    WebClient()->PostBodyUserCompleteLastChapter(form,
                                                 Await(_userCompleteLastChapterAction, std::move(action), request));
}

} // namespace Fablekit
