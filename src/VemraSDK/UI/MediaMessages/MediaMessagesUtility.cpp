/*
 * Counts media items by status and carries out purchases with crystals. Both purchase methods hand
 * `Buy` a price, an event and a function that starts the unlocking, and `Buy` does the locking,
 * paying and notifying the same way for either kind.
 */
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"

#include "Platform/Base/Math.h"
#include "VemraSDK/BookAnalytics/AnalyticsTypes.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"

namespace Fablekit {
namespace {

void Buy(int cost, CurrencyAccrualType accrualType, Event<> PlayerManager::*wasBought,
         const std::function<void(UnlockAction)>& unlock, Action onOwned) {
    const auto gui = GUIController::Instance();
    PlayerManager* const players = PlayerManager::Instance();
    // Returns before the input is locked, so there is nothing to undo. A balance equal to the
    // price is enough: 20 crystals buy an item that costs 20.
    if (players->Player()->Crystals < cost)
        return gui->PopupsWindow()->PopupNotEnoughGems(true);
    gui->RaycastLock();
    // The handler copies what it uses, since it may run after `Buy` has returned. It unlocks the
    // input first, whatever the status, so that no outcome leaves the screen locked.
    unlock([=](UnlockStatus status) {
        gui->RaycastUnlock();
        if (status == UnlockStatus::NotEnoughCurrency)
            gui->PopupsWindow()->PopupNotEnoughGems(true);
        // Only a fresh purchase is paid for here: a cost of 30 changes the balance by -30, while
        // `Already` deducts nothing.
        if (status == UnlockStatus::Success)
            players->IncrementCrystals(Negated(cost), accrualType);
        // The profile reads the balance again; the badges have not heard of the purchase.
        if (status == UnlockStatus::Already)
            (players->*wasBought)();
        if (status == UnlockStatus::Success || status == UnlockStatus::Already)
            Invoke(onOwned);
    });
}

} // namespace

// Asks for the status of each id at the time of the call; an id listed twice counts twice.
int MediaMessagesUtility::GetPhotoCountOfStatus(const std::vector<std::string>& ids, MediaStatus status) {
    return static_cast<int>(
        std::ranges::count(ids, status, [](const auto& id) { return PlayerManager::Instance()->GetPhotoStatus(id); }));
}

int MediaMessagesUtility::GetAudioMessagesCountOfStatus(const std::vector<std::string>& ids, MediaStatus status) {
    return static_cast<int>(
        std::ranges::count(ids, status, [](const auto& id) { return PlayerManager::Instance()->GetAudioStatus(id); }));
}

void MediaMessagesUtility::BuyPhoto(const std::string& bookId, const std::string& photoId, Action onOwned) {
    // May capture by reference because `Buy` calls it before returning.
    const auto unlock = [&](UnlockAction handler) { PlayerManager::Instance()->UnlockPhoto(bookId, photoId, handler); };
    Buy(LibraryManager::Instance()->GetPhotoCost(bookId, photoId), CurrencyAccrualType::BuyPhoto,
        &PlayerManager::PhotoWasBought, unlock, onOwned);
}

void MediaMessagesUtility::BuyAudioMessage(const std::string& bookId, const std::string& audioId, int cost,
                                           Action onOwned) {
    const BookEntity* book = LibraryManager::Instance()->GetBook(bookId);
    // For an unknown book nothing is bought, and `onOwned` does not run.
    if (!book)
        return;
    const auto unlock = [&](UnlockAction handler) {
        PlayerManager::Instance()->UnlockAudioMessage(*book, audioId, handler);
    };
    Buy(cost, CurrencyAccrualType::BuyAudioMessage, &PlayerManager::AudioMessageWasBought, unlock, onOwned);
}

} // namespace Fablekit
