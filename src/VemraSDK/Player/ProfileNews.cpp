/*
 * Tracks requests in flight through one shared state, to which changes hold only weak pointers, so
 * a change may outlive its ProfileNews. ChangesOut counts just the changes not yet applied; while
 * it is above zero, new pictures start out spoiled and WhenQuiet's actions queue up.
 */
#include "VemraSDK/Player/ProfileNews.h"

#include <vector>

namespace Fablekit {

struct ProfileNewsState {
    int ChangesOut = 0;
    int PicturesTaken = 0;
    std::vector<std::weak_ptr<ProfileNews::Picture>> PicturesOut;
    std::vector<Action> Waiting;

    void SpoilPicturesOut();
};

void ProfileNewsState::SpoilPicturesOut() {
    // Removes dropped pictures first, so that lock() below has a picture to return.
    std::erase_if(PicturesOut, [](const auto& picture) { return picture.expired(); });
    for (const auto& each : PicturesOut)
        each.lock()->IsSpoiled = true;
}

void ProfileNews::Change::Land() {
    // Lets an explicit Land and the destructor both run while the change is counted off once.
    if (!std::exchange(_isOut, false))
        return;
    const auto news = _news.lock();
    if (!news)
        return;
    // An applied change is not in ChangesOut, so pictures sent during its flight started unspoiled
    // and must be marked now. Pictures sent during a counted change were marked from the start.
    if (_wasApplied)
        return news->SpoilPicturesOut();
    if (--news->ChangesOut > 0)
        return;
    // An action may send a change of its own, which the next ones then wait for.
    for (Action& action : std::exchange(news->Waiting, {})) {
        if (news->ChangesOut > 0)
            news->Waiting.push_back(std::move(action));
        else
            Invoke(std::move(action));
    }
}

ProfileNews::ProfileNews() : _state(std::make_shared<ProfileNewsState>()) {}

std::shared_ptr<ProfileNews::Change> ProfileNews::ChangeSent(bool wasApplied) {
    auto change = std::make_shared<Change>();
    change->_news = _state;
    change->_wasApplied = wasApplied;
    if (!wasApplied)
        ++_state->ChangesOut;
    _state->SpoilPicturesOut();
    return change;
}

std::shared_ptr<ProfileNews::Picture> ProfileNews::PictureSent() {
    auto picture = std::make_shared<Picture>();
    picture->IsSpoiled = _state->ChangesOut > 0;
    _state->PicturesOut.push_back(picture);
    return picture;
}

void ProfileNews::WhenQuiet(Action action) {
    if (_state->ChangesOut > 0)
        return _state->Waiting.push_back(std::move(action));
    Invoke(std::move(action));
}

void ProfileNews::PictureTaken() { ++_state->PicturesTaken; }

int ProfileNews::PicturesTaken() const { return _state->PicturesTaken; }

} // namespace Fablekit
