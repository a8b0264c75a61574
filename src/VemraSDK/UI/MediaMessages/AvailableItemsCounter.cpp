/*
 * Shows how many photos, audio messages or both are discovered but not open, and hides itself at
 * zero. `Init` supplies the ids, and while the component is enabled the four player events make it
 * count again.
 */
#include "VemraSDK/UI/MediaMessages/AvailableItemsCounter.h"

#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"

namespace Fablekit {
namespace {

// Subscribing and unsubscribing share this list, so an event added here is also released.
std::array<Event<>*, 4> MediaEvents() {
    PlayerManager& players = *PlayerManager::Instance();
    return {&players.PhotoWasBought, &players.PhotoWasDiscovered, &players.AudioMessageWasBought,
            &players.AudioMessageWasDiscovered};
}

} // namespace

void AvailableItemsCounter::Bind(Binder& view) {
    view.Field("view", _view);
    view.Field("label", _text);
    int itemType = 0;
    view.Field("itemType", itemType);
    // The view stores the type as a number, so the order of `ItemType` matters: 0 is Photo, 1
    // Audio and 2 Both.
    _itemType = static_cast<ItemType>(itemType);
}

void AvailableItemsCounter::Init(std::vector<std::string> photoIds, std::vector<std::string> audioIds) {
    _photoIds = std::move(photoIds);
    _audioIds = std::move(audioIds);
    _wasInitialized = true;
    Refresh();
}

void AvailableItemsCounter::Refresh() {
    const int number = GetNumber();
    _view.SetActive(number > 0);
    _text.SetText(Strings::From(number));
}

void AvailableItemsCounter::OnEnable() {
    // Events raised while the badge was disabled did not reach it, so it counts afresh.
    if (_wasInitialized)
        Refresh();
    for (Event<>* event : MediaEvents())
        event->Subscribe(this, [this] { Refresh(); });
}

void AvailableItemsCounter::OnDisable() {
    for (Event<>* event : MediaEvents())
        event->Unsubscribe(this);
}

// With 3 photos and 2 audio messages discovered, Photo gives 3, Audio 2 and Both 5.
int AvailableItemsCounter::GetNumber() const {
    const int photos = MediaMessagesUtility::GetPhotoCountOfStatus(_photoIds, MediaStatus::discovered);
    const int audio = MediaMessagesUtility::GetAudioMessagesCountOfStatus(_audioIds, MediaStatus::discovered);
    return (_itemType == ItemType::Audio ? 0 : photos) + (_itemType == ItemType::Photo ? 0 : audio);
}

} // namespace Fablekit
