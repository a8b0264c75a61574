/*
 * Chooses one of three templates for an audio message and initialises the cell made from it.
 * Without data there is nothing to set up, so the locked cell is returned as it is.
 */
#include "VemraSDK/UI/MediaMessages/AudioMessageFactory.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/MediaMessages/AudioMessagePlayer.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"

namespace Fablekit {

SceneObject AudioMessageFactory::InstantiateAudioMessage(const std::string& audioPath, const std::string& audioId,
                                                         const BookEntity& bookEntity, const SceneObject& parent,
                                                         AudioMessageDiscovered::BoughtAction onBoughtCallback) const {
    const MediaStatus status = PlayerManager::Instance()->GetAudioStatus(audioId);
    // The comparison relies on the order of MediaStatus. Nothing is loaded below discovered, and a
    // message whose data fails to load gets the locked cell even if it is open.
    const auto data =
        status >= MediaStatus::discovered ? AudioMessageData::TryGetAudioMessageData(audioPath) : std::nullopt;
    if (!data)
        return _locked.Instantiate(parent);

    const SceneObject cell = (status == MediaStatus::open ? _player : _discovered).Instantiate(parent);
    if (status == MediaStatus::open) {
        cell.GetComponent<AudioMessagePlayer>()->Init(*data, audioId, MediaPlace::Gallery);
    } else {
        const int cost = LibraryManager::Instance()->GetAudioCost(&bookEntity, audioId);
        cell.GetComponent<AudioMessageDiscovered>()->Init(*data, cost, bookEntity, audioId, MediaPlace::Gallery,
                                                          std::move(onBoughtCallback));
    }
    // The newest cell goes on top, so messages added in the order A, B end up as B, A.
    cell.SetAsFirstSibling();
    return cell;
}

} // namespace Fablekit
