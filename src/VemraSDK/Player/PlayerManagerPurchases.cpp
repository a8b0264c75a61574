/*
 * Sells options, hair, outfits, photos and audio messages for crystals, and records media that the
 * reader discovers. Each unlock method describes its goods in a constant ItemKind and hands it to
 * Buy, which checks the balance, sends the request and passes the reply to RecordPurchase to
 * update the profile. Discovery takes a shorter path through RecordDiscovery. The owned and
 * discovered lists in the player are the shared state from which the availability and status
 * methods answer.
 */
#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Player/RequestOverlay.h"

namespace Fablekit {

/// What sets one kind of crystal purchase apart.
struct PlayerManager::ItemKind {
    // Pointers to members let one Buy serve every kind: this one picks the server call, and those
    // below pick the profile lists and the event. They are applied to the singleton, to Player()
    // or to this at the time of use.
    void (GameServerDataProvider::*Request)(PayloadAction, const std::string&);
    InAppPurchasesType Type;
    IdList PlayerEntity::*Owned;
    /// Logged when the server knows of an item that the profile lacks.
    const char* UnlistedWarning;
    /// Only media have the last three.
    IdList PlayerEntity::*Discovered = nullptr;
    void (*ReportDiscovery)(const std::string&) = nullptr;
    // A null here, or in the two fields above, makes the purchase code skip that step.
    Event<> PlayerManager::*WasBought = nullptr;
};

namespace {

const ChapterConfig& Story() { return BookManager::Instance()->StoryConfiguration; }

MediaStatus StatusOf(const std::string& id, const IdList& owned, const IdList& discovered) {
    // Ownership is tested first, so an item that is in both lists, as bought media are, shows as
    // open rather than discovered.
    if (owned.Contains(id))
        return MediaStatus::open;
    return discovered.Contains(id) ? MediaStatus::discovered : MediaStatus::locked;
}

/// Answers whether the item was met for the first time.
bool RecordDiscovery(IdList& discovered, const std::string& id, ClientResult result, const char* unlistedWarning) {
    // Success adds the id; Error_AlreadyOwned adds it only if the profile lacks it, with a
    // warning. The second case repairs the list but returns false, so no discovery event follows.
    if (result == ClientResult::Success)
        discovered.push_back(id);
    else if (result == ClientResult::Error_AlreadyOwned && discovered.TryAdd(id))
        VemraLogger::LogWarning(Format(unlistedWarning, id));
    return result == ClientResult::Success;
}

} // namespace

void PlayerManager::UnlockOption(const std::string& id, UnlockAction rewardHandler) {
    static constexpr ItemKind Option{&GameServerDataProvider::BuyOption, InAppPurchasesType::option,
                                     &PlayerEntity::AvailableOptions,
                                     "Option {0} already owned but not exist in Player.AvailableOptions"};
    // Stops before the server is asked, so an option the profile already lists is never paid for
    // twice.
    if (OptionIsAvailable(id))
        return Invoke(rewardHandler, UnlockStatus::Already);
    Buy(Option, id, Story().OptionsCosts.ValueOr(id), std::move(rewardHandler));
}

void PlayerManager::UnlockHair(const std::string& id, UnlockAction rewardHandler) {
    static constexpr ItemKind Hair{&GameServerDataProvider::BuyHead, InAppPurchasesType::hair,
                                   &PlayerEntity::AvailableHeads,
                                   "Item {0} already owned but not exist in Player.AvailableHeads"};
    // In a mini story HeadIsAvailable is true for any id, so this returns Already and nothing is
    // bought.
    if (HeadIsAvailable(id))
        return Invoke(rewardHandler, UnlockStatus::Already);
    Buy(Hair, id, Story().Heads.ValueOr(id), std::move(rewardHandler));
}

void PlayerManager::UnlockOutfit(const std::string& id, UnlockAction rewardHandler) {
    static constexpr ItemKind Outfit{&GameServerDataProvider::BuyOutfit, InAppPurchasesType::outfit,
                                     &PlayerEntity::AvailableClothes,
                                     "Item {0} already owned but not exist in Player.AvailableClothes"};
    if (OutfitIsAvailable(id))
        return Invoke(rewardHandler, UnlockStatus::Already);
    Buy(Outfit, id, Story().Clothes.ValueOr(id), std::move(rewardHandler));
}

// Ownership is not tested first: for a photo that is already owned, the server's
// Error_AlreadyOwned leads to the status Already. The price comes from the book, so an unknown
// book ends as Failure with no request sent.
void PlayerManager::UnlockPhoto(const std::string& bookId, const std::string& photoId, UnlockAction rewardHandler) {
    static constexpr ItemKind Photo{
        &GameServerDataProvider::BuyPhoto,
        InAppPurchasesType::photo,
        &PlayerEntity::AvailablePhotos,
        "Item {0} already owned but not exist in Player.AvailablePhotos",
        &PlayerEntity::DiscoveredPhotos,
        [](const std::string& id) { AnalyticsHelper::DiscoverPhoto(id, PhotoAccrualType::buy); },
        &PlayerManager::PhotoWasBought};
    VemraLogger::Log("UnlockPhoto id=" + photoId);
    const BookEntity* book = LibraryManager::Instance()->GetBookVariantData(bookId);
    if (!book)
        return Invoke(rewardHandler, UnlockStatus::Failure);
    Buy(Photo, photoId, book->Photos.ValueOr(photoId), std::move(rewardHandler));
}

void PlayerManager::UnlockAudioMessage(const BookEntity& book, const std::string& audioId, UnlockAction rewardHandler) {
    static constexpr ItemKind AudioMessage{&GameServerDataProvider::BuyAudioMessage,
                                           InAppPurchasesType::audio_message,
                                           &PlayerEntity::AvailableAudioMessages,
                                           "Item {0} already owned but not exist in Player.AvailableAudioMessages",
                                           &PlayerEntity::DiscoveredAudioMessages,
                                           &AnalyticsHelper::DiscoverAudioMessage,
                                           &PlayerManager::AudioMessageWasBought};
    VemraLogger::Log("UnlockAudioMessage id=" + audioId);
    Buy(AudioMessage, audioId, book.AudioMessages.ValueOr(audioId), std::move(rewardHandler));
}

// The common path of the unlock methods. The handler is called exactly once on each path: here if
// the crystals fall short, otherwise when the reply comes.
void PlayerManager::Buy(const ItemKind& kind, const std::string& id, int cost, UnlockAction rewardHandler) {
    // A balance equal to the cost is enough: 50 crystals go on to buy an item that costs 50, while
    // 49 stop here.
    if (Player()->Crystals < cost)
        return Invoke(rewardHandler, UnlockStatus::Failure);

    RequestOverlay::ShowInvisible();
    // Taken before the request, so that the callback can tell an item that arrived in the meantime
    // from one that was there all along.
    const bool wasOwned = (Player()->*kind.Owned).Contains(id);
    // The copy capture also copies the ItemKind and the id behind the references, so the callback
    // does not depend on the caller's arguments still being alive.
    const auto onReply = [=, this](ClientResult result, const JsonNode&) {
        UnlockStatus status = RecordPurchase(kind, id, cost, result);
        // The server's profile, read after a reply that was lost, holds it.
        if (status == UnlockStatus::Failure && !wasOwned && (Player()->*kind.Owned).Contains(id))
            status = UnlockStatus::Already;
        RequestOverlay::Hide();
        Invoke(rewardHandler, status);
        // Raised last, after the overlay is gone and the handler has run, and only for a real
        // purchase; Already raises nothing.
        if (status == UnlockStatus::Success && kind.WasBought)
            (this->*kind.WasBought)();
    };
    std::invoke(kind.Request, GameServerDataProvider::Instance(), onReply, id);
}

// Turns the server's result into a status and brings the profile in line with it. Failures return
// before any list is touched. Success and Error_AlreadyOwned both add the id, but only Success
// counts as a purchase in analytics.
UnlockStatus PlayerManager::RecordPurchase(const ItemKind& kind, const std::string& id, int cost, ClientResult result) {
    if (result == ClientResult::Error_NotEnoughCurrency)
        return UnlockStatus::NotEnoughCurrency;
    if (result != ClientResult::Success && result != ClientResult::Error_AlreadyOwned)
        return UnlockStatus::Failure;

    const bool wasBought = result == ClientResult::Success;
    if (wasBought)
        AnalyticsHelper::InAppPurchases(id, kind.Type, cost);
    // An owned item must count as discovered as well, so this runs for both accepted results.
    if (kind.Discovered)
        (Player()->*kind.Discovered).TryAdd(id);
    // TryAdd tells whether the id was new. For an item the server already counted as owned, a new
    // id means that the profile was behind: it is filled in here and the warning is logged.
    const bool wasUnlisted = (Player()->*kind.Owned).TryAdd(id);
    if (!wasBought) {
        if (wasUnlisted)
            VemraLogger::LogWarning(Format(kind.UnlistedWarning, id));
        return UnlockStatus::Already;
    }
    // Reached only after a purchase, since an item that was already owned has returned above.
    if (kind.ReportDiscovery)
        kind.ReportDiscovery(id);
    return UnlockStatus::Success;
}

void PlayerManager::DiscoverPhoto(const std::string& id) {
    VemraLogger::Log("DiscoverPhoto id=" + id);
    RequestOverlay::ShowInvisible();
    const auto onReply = [this, id](ClientResult result, const JsonNode&) {
        RequestOverlay::Hide();
        // The profile is updated inside this call, so listeners of the event already see the photo
        // as discovered.
        if (RecordDiscovery(Player()->DiscoveredPhotos, id, result,
                            "Item {0} already owned but not exist in Player.DiscoverPhoto"))
            PhotoWasDiscovered();
    };
    GameServerDataProvider::Instance()->DiscoverPhoto(onReply, id);
}

void PlayerManager::DiscoverAudioMessage(const std::string& id) {
    VemraLogger::Log("DiscoverAudioMessage id=" + id);
    RequestOverlay::ShowInvisible();
    const auto onReply = [this, id](ClientResult result, const JsonNode&) {
        if (RecordDiscovery(Player()->DiscoveredAudioMessages, id, result,
                            "Item {0} already owned but not exist in Player.DiscoverAudioMessage"))
            AudioMessageWasDiscovered();
        RequestOverlay::Hide();
    };
    GameServerDataProvider::Instance()->DiscoverAudioMessage(onReply, id);
}

bool PlayerManager::OutfitIsAvailable(const std::string& id) const {
    // During a mini story each outfit counts as available, whatever the profile lists.
    // UnlockOutfit relies on this and returns Already there.
    return LibraryManager::Instance()->IsCurrentBookMiniStory() || Player()->AvailableClothes.Contains(id);
}

bool PlayerManager::HeadIsAvailable(const std::string& id) const {
    return LibraryManager::Instance()->IsCurrentBookMiniStory() || Player()->AvailableHeads.Contains(id);
}

MediaStatus PlayerManager::GetPhotoStatus(const std::string& id) const {
    return StatusOf(id, Player()->AvailablePhotos, Player()->DiscoveredPhotos);
}

MediaStatus PlayerManager::GetAudioStatus(const std::string& id) const {
    return StatusOf(id, Player()->AvailableAudioMessages, Player()->DiscoveredAudioMessages);
}

} // namespace Fablekit
