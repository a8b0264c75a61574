/*
 * Runs the upload queue as a loop of `Add`, `SendNext` and `OnReply`, with
 * `_progressSavingProccessActive` marking the front upload as sent. `OnReply` removes that upload,
 * reports the outcome, then sends the next. Idle actions run once the list is empty.
 */
#include "VemraSDK/Player/BookSaveQueue.h"

#include "Core/Tools/VemraLogger.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Player/Parsers/StorySaveDataParser.h"

namespace Fablekit {

void BookSaveQueue::Add(const std::string& bookId, const StorySaveDataEntity& save, Action onSuccess,
                        Action onFailure) {
    JsonNode json = StorySaveDataParser::MakeJson(save);
    json.Set("id", bookId);

    // The search skips the upload in flight, whose JSON has already gone out. With A in flight, a
    // second A is queued behind it, and a third overwrites the second but keeps its callers.
    auto upload = std::ranges::find(FirstWaiting(), _uploads.end(), bookId, &Upload::BookId);
    if (upload == _uploads.end())
        upload = _uploads.insert(upload, {bookId});
    upload->Save = save.Clone();
    upload->Json = json.ToFormattedString();
    upload->Callers.push_back({std::move(onSuccess), std::move(onFailure)});
    SendNext();
}

void BookSaveQueue::MarkOutdated(const std::string& bookId) {
    for (Upload& upload : _uploads)
        if (upload.BookId == bookId)
            upload.Save = nullptr;
}

void BookSaveQueue::WhenIdle(Action action) {
    if (_uploads.empty())
        return action();
    _idleActions.push_back(std::move(action));
}

void BookSaveQueue::Abandon() {
    // Taken off the list before being answered, so a caller that adds a save again does not get it
    // failed by this loop.
    std::list<Upload> waiting;
    waiting.splice(waiting.end(), _uploads, FirstWaiting(), _uploads.end());
    for (Upload& inFlight : _uploads)
        inFlight.Save = nullptr;
    for (const Upload& upload : waiting)
        upload.Answer(false);
}

void BookSaveQueue::SendNext() {
    if (_progressSavingProccessActive)
        return;
    if (_uploads.empty()) {
        for (const Action& action : std::exchange(_idleActions, {}))
            Log::CatchFaults(action);
        return;
    }
    // Set before the call, because a reply given inside it clears the flag through `OnReply`.
    _progressSavingProccessActive = true;
    // A copy, since a refused request is answered inside the call.
    const std::string json = _uploads.front().Json;
    GameServerDataProvider::Instance()->UserSaveBookProgress(
        [this](ClientResult result) { OnReply(result == ClientResult::Success); }, json);
    VemraLogger::Log("SaveBookProgress: " + json);
}

void BookSaveQueue::OnReply(bool saved) {
    // Moved out and popped first, since the callbacks may add saves and change the list.
    const Upload upload = std::move(_uploads.front());
    _uploads.pop_front();
    _progressSavingProccessActive = false;
    Log::CatchFaults([&] { (saved ? _onAccepted : _onRefused)(upload.BookId, upload.Save.get()); });
    upload.Answer(saved);
    SendNext();
}

void BookSaveQueue::Upload::Answer(bool saved) const {
    // One caller's fault must not stall the queue.
    for (const Caller& caller : Callers)
        Log::CatchFaults([&] { Invoke(saved ? caller.OnSuccess : caller.OnFailure); });
}

} // namespace Fablekit
