/*
 * Fetches the list of books; 1 is the only result read as success, and the result is logged.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::GetBooksList(PayloadAction action) {
    const ServerRequest request{.Path = ApiPath::BooksList, .Results = ResultTables::Plain(), .LogsResult = true};
    WebClient()->GetBooksList(Await(_getBookList, std::move(action), request));
}

} // namespace Fablekit
