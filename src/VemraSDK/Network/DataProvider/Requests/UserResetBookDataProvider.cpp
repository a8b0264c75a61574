/*
 * Resets the reader's progress in one book, refusing an empty id.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserResetBook(ResultAction action, const std::string& bookId) {
    if (bookId.empty())
        return Refuse(action, "UserResetBook:One or more input values is null. bookId=");
    const FormFields form{{"book_id", bookId}};
    // Result 0 means that the book was not started, 1 that it was reset. `ChangesProfile` is set
    // because the reader's place in the book moves.
    const ServerRequest request{.Path = ApiPath::ResetBook,
                                .Results = {{0, ClientResult::Error_BookWasNotStarted}, {1, ClientResult::Success}},
                                .SentData = AsSentData(form),
                                .ChangesProfile = true};
    WebClient()->PostBodyUserResetBook(form, Await(_userResetBookAction, std::move(action), request));
}

} // namespace Fablekit
