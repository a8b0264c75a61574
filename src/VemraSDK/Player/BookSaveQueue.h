#pragma once

#include "Platform/Base/Event.h"
#include "VemraSDK/Player/Entities/StorySaveDataEntity.h"

#include <list>

namespace Fablekit {

/// Sends reading saves to the server one at a time. Of the saves that wait, only each book's latest is sent, and its
/// outcome answers the callers of those it replaced.
class BookSaveQueue {
public:
    /// Takes a book's id and the save that the server has accepted or refused; null when that save is outdated by now.
    using OutcomeAction = std::function<void(const std::string&, const StorySaveDataEntity*)>;

    /// Each runs before the save's callers are answered.
    BookSaveQueue(OutcomeAction onAccepted, OutcomeAction onRefused)
        : _onAccepted(std::move(onAccepted)), _onRefused(std::move(onRefused)) {}

    void Add(const std::string& bookId, const StorySaveDataEntity& save, Action onSuccess, Action onFailure);
    /// The book's stored save has moved on, so the saves added so far must not replace it when they are accepted.
    void MarkOutdated(const std::string& bookId);
    /// Runs the action as soon as no save is in flight or waiting, which may be at once.
    void WhenIdle(Action action);
    /// Fails the saves that wait and outdates the one in flight.
    void Abandon();

private:
    struct Caller {
        Action OnSuccess;
        Action OnFailure;
    };

    struct Upload {
        std::string BookId;
        /// Null once it is outdated.
        std::shared_ptr<StorySaveDataEntity> Save{};
        std::string Json{};
        std::vector<Caller> Callers{};

        void Answer(bool saved) const;
    };

    std::list<Upload>::iterator FirstWaiting() {
        return std::next(_uploads.begin(), _progressSavingProccessActive ? 1 : 0);
    }
    void SendNext();
    void OnReply(bool saved);

    OutcomeAction _onAccepted;
    OutcomeAction _onRefused;
    std::list<Upload> _uploads;
    /// The first upload is in flight.
    bool _progressSavingProccessActive = false;
    std::vector<Action> _idleActions;
};

} // namespace Fablekit
