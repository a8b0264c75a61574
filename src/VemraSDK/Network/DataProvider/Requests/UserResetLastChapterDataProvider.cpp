/*
 * Resets the last chapter of a book on the server and tells the caller how far the progress was
 * cleared.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserResetLastChapter(PayloadAction action, const std::string& bookId) {
    if (bookId.empty())
        return Refuse(action, "UserResetLastChapter:One or more input values is null. bookId=");
    const FormFields form{{"book_id", bookId}};
    // Both 1 and 2 are successes, told apart so that the caller knows whether the book or just a
    // chapter was cleared. Result 3 is a lack of keys, and a 4 would be answered `Failed`.
    const ServerRequest request{.Path = ApiPath::ResetLastChapter,
                                .Results = {{0, ClientResult::Error_BookWasNotStarted},
                                            {1, ClientResult::Success_ProgressWasClearedForBook},
                                            {2, ClientResult::Success_ProgressWasClearedForChapter},
                                            {3, ClientResult::Error_NotEnoughKeysForRestartChapter}},
                                .SentData = AsSentData(form),
                                .ChangesProfile = true};
    WebClient()->PostBodyUserResetLastChapter(form, Await(_userResetLastChapterAction, std::move(action), request));
}

} // namespace Fablekit
